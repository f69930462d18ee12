#include "ui/guide/GuideLinks.h"

#include "engine/core/world.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/mgr/TQ_Seams.h"

namespace guide {

GuideLinks& Links() {
    return engine::Single<GuideLinks>();
}

void ChargeGuide() {
    TQ_GuideCtr& ctr = TQ_GuideCtr::Instance();
    if (ctr.IsStarted()) ctr.ChargeGuide(false);
}

void SetTerritoryGuide() {
    TQ_GuideCtr& ctr = TQ_GuideCtr::Instance();
    if (ctr.IsStarted()) ctr.SetTerritoryGuide(false);
}

void SetStudyGuide() {
    TQ_GuideCtr& ctr = TQ_GuideCtr::Instance();
    if (ctr.IsStarted()) ctr.SetStudyGuide(false);
}

void ConnectSeams() {
    TQ_Seams& seams = engine::Single<TQ_Seams>();
    seams.chargeGuide = [](int) { ChargeGuide(); };
}

}  // namespace guide

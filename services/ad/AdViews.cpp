/*
 * Ties the banner and the rectangle to the enabling and disabling of scene components; the
 * rectangle hides the banner before it shows, and on leaving brings the banner back before it
 * hides itself.
 */
#include "services/ad/AdViews.h"

#include "engine/core/registry.h"
#include "services/ad/Morvel.h"

ENGINE_COMPONENT(Ruvo::Ad::CAdBannerView);
ENGINE_COMPONENT(Ruvo::Ad::CAdMRECView);

namespace Ruvo::Ad {

void CAdBannerView::OnEnable() {
    Morvel::Instance().ad->ShowBanner("", "");
}

void CAdBannerView::OnDisable() {
    Morvel::Instance().ad->HidBanner("", "");
}

void CAdMRECView::OnEnable() {
    AdBase& ad = *Morvel::Instance().ad;
    ad.HidBanner("", "");
    ad.ShowMREC("", "");
}

void CAdMRECView::OnDisable() {
    AdBase& ad = *Morvel::Instance().ad;
    ad.ShowBanner("", "");
    ad.HidMREC("", "");
}

}  // namespace Ruvo::Ad

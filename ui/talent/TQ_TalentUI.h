#pragma once

// The talent page, the hero tab's third sub-page: the talent tree as cells on fixed anchors, the
// selected talent's current and next value with its hero-point cost, enhance with press-and-hold,
// and a reset that gives back every hero point for 10 gems after a confirmation. The rules are the
// upgrade controller's; the page decides what may be pressed.

#include <map>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/ViewPage.h"
#include "framework/widgets/ContinuousClick.h"
#include "ui/talent/TQ_TalentItem.h"

struct TQ_TalentInfo;

class TQ_TalentUI : public Lumo::ViewPage {
public:
    static constexpr std::string_view kResetGems = "10";
    static constexpr double kConfirmGrowSeconds = 0.5;

    std::vector<engine::Ref<engine::Node>> RedDots;
    engine::Ref<engine::Node> ResetTips;
    engine::Ref<engine::Text> ResetTipsTitle, ResetTipsDes, No, Yes;
    engine::Ref<engine::Button> YesBtn;
    engine::Ref<engine::Text> Title, SpCount;
    engine::Ref<engine::Image> Bg, Icon;
    engine::Ref<engine::Text> Level, OldValue, NewValue, Reset, Intensify;
    engine::Ref<engine::Button> ResetBtn, IntensifyBtn;
    engine::Ref<engine::Text> GemText, CostSpCount;
    engine::Ref<engine::Node> Lock;
    std::vector<engine::Ref<engine::Node>> Talents;

    // Redraws every cell.
    void RefreshUI();
    // Selects a talent and redraws the detail area.
    void SelectTalent(int index);
    // Redraws the cells when the page has been made; nothing otherwise.
    static void RefreshIfMade();

    // A talent waits while a parent has stages left; at its maximum once its stages are bought.
    bool IsLocked(const TQ_TalentInfo& talent) const;
    static bool IsMax(const TQ_TalentInfo& talent);
    // "Attack bonus 5%"; a fight-time talent counts seconds from its milliseconds.
    static std::string ValueText(const std::string& key, const std::string& value);

    int SelectedIndex() const { return _index; }
    // The cells, in talent order.
    const std::vector<engine::Ref<TQ_TalentItem>>& Items() const { return _talentItems; }

    using ViewPage::Show;
    void Show() override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_TalentUI, (Lumo::ViewPage),
                         (RedDots, ResetTips, ResetTipsTitle, ResetTipsDes, No, Yes, YesBtn, Title, SpCount,
                          Bg, Icon, Level, OldValue, NewValue, Reset, Intensify, ResetBtn, IntensifyBtn,
                          GemText, CostSpCount, Lock, Talents),
                         (), ())

private:
    void MakeCells();
    void OpenResetTips();
    void EnhanceStep();
    void ResetStep();
    bool Affordable(const TQ_TalentInfo& talent) const;

    int _index = 0;
    engine::Ref<Lumo::ContinuousClick> _continuousClick;
    std::vector<engine::Ref<TQ_TalentItem>> _talentItems;
    std::map<std::string, TQ_TalentInfo*> _talentInfo;
};

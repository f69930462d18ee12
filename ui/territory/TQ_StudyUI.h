#pragma once
// The research tree: twenty nodes, each with its level and whether it can be started; the detail of
// the chosen node (its value now and next, ore cost and duration) with the button that starts it;
// the box of the running research with its skips, by advertisement (four a day) or for gems; and the
// box that tells of a finished one.
#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class TQ_StudyItem;

class TQ_StudyUI : public Lumo::ViewPage {
public:
    static constexpr int kDailyAdSkips = 4;
    static constexpr std::string_view kWholeValues = "PickaxeLimit";

    std::vector<engine::Ref<engine::Node>> RedDots;
    engine::Ref<engine::Text> Title, oreCount;
    std::vector<engine::Ref<engine::Node>> StudyPos;
    engine::Ref<engine::Text> StudyDesTitle;
    engine::Ref<engine::Image> target, Icon;
    engine::Ref<engine::Text> FillText;
    engine::Ref<engine::Image> StudyFill;
    engine::Ref<engine::Text> NewValue, OldValue, Intensify;
    engine::Ref<engine::Button> IntensifyBtn;
    engine::Ref<engine::Text> oreCost, Time;
    engine::Ref<engine::Node> Studying;
    engine::Ref<engine::Text> StudyingText, StudyingName, StudyingTime, StudyingAdSkip, StudyingOreSkip;
    engine::Ref<engine::Button> StudyingAdSkipBtn, StudyingOreSkipBtn;
    engine::Ref<engine::Node> StudyCompletion;
    engine::Ref<engine::Text> StudyCompletionTitle, StudyCompletionName, StudyCompletionValue,
        StudyCompletionOK, StudyCompletionAdCount, StudyCompletionGemCount;
    engine::Ref<engine::Image> StudyCompletionIcon;
    engine::Ref<engine::Button> StudyCompletionOKBtn;

    using ViewPage::Show;
    void Show() override;
    void PoolAwake() override;
    // "CloseStudyCompletion" closes the completion box; "Hide" the page.
    bool OnAction(std::string_view action) override;

    void RefreshUI();
    void SelectStudy(TQ_StudyItem& node);
    // The running research's box.
    void OpenStudy();
    // After research `index` has reached its new level; none runs any more.
    void OpenStudyCompletion(int index);
    // The running research's countdown and the gem price of finishing it now.
    void ShowCountdown(std::string_view gems, std::string_view remaining);

    TQ_StudyItem* Selected() const;
    const std::vector<engine::Ref<TQ_StudyItem>>& Items() const { return _items; }

    // A research value as the page shows it: whole for the hoe limit, else a percentage.
    static std::string FormatValue(std::string_view attrName, std::string_view value);
    // Minutes of the table (a decimal) as hours, minutes and seconds: 90 shows as 01:30:00.
    static std::string Duration(std::string_view minutes);

    BOOST_DESCRIBE_CLASS(TQ_StudyUI, (Lumo::ViewPage),
                         (RedDots, Title, oreCount, StudyPos, StudyDesTitle, target, Icon, FillText,
                          StudyFill, NewValue, OldValue, Intensify, IntensifyBtn, oreCost, Time, Studying,
                          StudyingText, StudyingName, StudyingTime, StudyingAdSkip, StudyingOreSkip,
                          StudyingAdSkipBtn, StudyingOreSkipBtn, StudyCompletion, StudyCompletionTitle,
                          StudyCompletionName, StudyCompletionValue, StudyCompletionOK,
                          StudyCompletionAdCount, StudyCompletionGemCount, StudyCompletionIcon,
                          StudyCompletionOKBtn),
                         (), ())

private:
    void BindTexts();
    void BuildNodes();
    void SkipByAd();
    void SkipByGems();
    void ShowAdSkips();

    engine::Ref<TQ_StudyItem> _item;
    std::vector<engine::Ref<TQ_StudyItem>> _items;
};

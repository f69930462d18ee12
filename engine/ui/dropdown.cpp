/*
 * Keeps one chosen index into a list of option texts and shows it as a caption and, while open, as
 * a row per option. The setters go through Set, which clamps the index, refreshes the caption and
 * then notifies. Show copies the prototype row for each option and keeps the copies in shown_,
 * whose being non-empty is what counts as open; Hide destroys them.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/text.h"
#include "engine/template/optional_refs.h"
#include "engine/ui/toggle.h"

ENGINE_COMPONENT(engine::Dropdown);
ENGINE_OPTIONAL_REFS(engine::Dropdown, "targetGraphic", "captionText")

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    if (IsExpanded()) Hide();
    Set(std::clamp(value, 0, std::max(0, int(options.size()) - 1)), false);
    // Needed even after Set, which returns early when the clamped index is unchanged: the text at
    // that index may be new.
    RefreshCaption();
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::Set(int index, bool notify) {
    if (options.empty()) return;
    index = std::clamp(index, 0, int(options.size()) - 1);
    if (index == value) return;
    value = index;
    RefreshCaption();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    Node* popup = list.Get();
    Toggle* prototype = item.Get();
    if (!popup || !prototype || IsExpanded()) return;
    Node& source = prototype->GetNode();
    popup->SetActive(true);
    for (std::size_t i = 0; i < options.size(); ++i) {
        Node& copy = GetWorld().Instantiate(source, source.Parent());
        copy.SetName(source.Name() + " " + std::to_string(i));
        if (Text* label = copy.GetInChildren<Text>(true)) label->SetText(options[i]);
        if (Toggle* toggle = copy.Get<Toggle>()) {
            toggle->SetIsOnWithoutNotify(int(i) == value);
            int index = int(i);
            // The bool is ignored, so a row that is switched off picks its option too; picking the
            // current one changes no value and just closes the list.
            toggle->onValueChanged.AddListener([this, index](bool) {
                SetValue(index);
                Hide();
            });
        }
        copy.SetActive(true);
        shown_.emplace_back(copy);
    }
}

void Dropdown::Hide() {
    for (const Ref<Node>& shown : shown_) {
        if (Node* node = shown.Get()) node->Destroy();
    }
    shown_.clear();
    if (Node* popup = list.Get()) popup->SetActive(false);
}

void Dropdown::OnCreate() {
    if (Toggle* prototype = item.Get()) prototype->GetNode().SetActive(false);
    if (Node* popup = list.Get()) popup->SetActive(false);
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::RefreshCaption() {
    Text* caption = captionText.Get();
    // value is a public field and may lie outside options; the caption then keeps its old text.
    if (caption && value >= 0 && value < int(options.size())) caption->SetText(options[std::size_t(value)]);
}

}  // namespace engine

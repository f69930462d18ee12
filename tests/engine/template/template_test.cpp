/*
 * Checks how XML templates turn into node trees: a test writes or passes a small XML text, loads
 * it through the fixture's library, then looks at the nodes, components and bound Refs that come
 * out. The three components declared here give templates something to name: plain fields to fill,
 * a field name two of them share, and a page whose Refs are bound. Loads meant to succeed assert a
 * non-null root and print the library's error for that path if they don't, while faults are
 * matched by pieces of their error text. Styles and parts go into files under Prefabs/Shared,
 * written before the template that uses them is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/template/template_text.h"
#include "engine/ui/button.h"
#include "template_fixture.h"

namespace templatetest {

// A leaf component with one field per kind of value that templates parse: string, int and color.
// Its sprite is a plain string too, yet the fault table below expects an unknown name in it to be
// refused like a real sprite reference.
class Label : public engine::Component {
public:
    std::string text;
    int fontSize = 24;
    engine::Color color;
    std::string sprite;
    // The second list names the public members that reflection can see. A field left out of it
    // can't be found by code that walks the description, so a new field meant for templates has to
    // be added here as well.
    BOOST_DESCRIBE_CLASS(Label, (), (text, fontSize, color, sprite), (), ())
};

class Badge : public engine::Component {
public:
    // Label has a field of the same name. On a node that carries both, a bare color attribute is
    // ambiguous and has to be written with the component's name in front.
    engine::Color color;
    BOOST_DESCRIBE_CLASS(Badge, (), (color), (), ())
};

// A page: its Refs are what templates bind.
class Panel : public engine::Component {
public:
    // Bound by its field name unless an attribute of that name gives another node or path. Left
    // unbound it is a fault, unless the optional attribute lists it.
    engine::Ref<Label> Title;
    engine::Ref<engine::Node> Body;
    // A list Ref collects several nodes of the same name, where a single Ref settles on one.
    std::vector<engine::Ref<Label>> Items;
    float Duration = 1;
    // This flag and the counter below are left out of the description, so they are not template
    // fields. They only record what OnCreate saw.
    bool titleBoundAtCreate = false;
    int creates = 0;
    BOOST_DESCRIBE_CLASS(Panel, (), (Title, Body, Items, Duration), (), ())

protected:
    void OnCreate() override {
        ++creates;
        // The Ref is tested before it is followed, since pages with an optional Title reach this
        // with nothing bound. The flag turns true only for the text "Shop", so a test that reads
        // it must use that text.
        titleBoundAtCreate = Title && Title->text == "Shop";
    }
};

}  // namespace templatetest

// Registration stands outside the namespaces and uses full names, the same spelling the templates
// use for their elements and add attributes.
ENGINE_COMPONENT(templatetest::Label);
ENGINE_COMPONENT(templatetest::Badge);
ENGINE_COMPONENT(templatetest::Panel);

namespace engine::testing {
namespace {

using templatetest::Badge;
using templatetest::Label;
using templatetest::Panel;
using ::testing::HasSubstr;

// An element named after a component makes a node carrying that component, so the root here is
// both a node called Shop and a Panel. Items is optional because nothing in this page has that
// name.
TEST_F(TemplateTest, BuildsNodesComponentsFieldsAndRectangles) {
    const Node* root = Load(R"(
<templatetest::Panel name="Shop" stretch="" Duration="2.5" optional="Items">
  <Node name="Header" anchors="top" pivot="0.5 1" pos="0 -20" size="600 120">
    <templatetest::Label name="Title" text="Shop" fontSize="56" color="#ff0000"/>
  </Node>
  <Node name="Body" anchors="0 0 1 1" size="-40 -200" active="false"/>
</templatetest::Panel>)");
    ASSERT_NE(root, nullptr) << library().Error("Prefabs/Test.xml");

    EXPECT_EQ(root->Name(), "Shop");
    // Loading yields a template that stands outside the scene; Instantiate is what makes a live
    // copy.
    EXPECT_FALSE(root->InScene());
    ASSERT_NE(root->Get<Panel>(), nullptr);
    EXPECT_FLOAT_EQ(root->Get<Panel>()->Duration, 2.5f);
    ASSERT_NE(root->Rect(), nullptr);
    // The stretch attribute counts by being present, even with an empty value: the upper anchor
    // lands on (1, 1).
    EXPECT_EQ(root->Rect()->AnchorMax(), Vec2(1, 1));

    const Node* header = root->Find("Header");
    ASSERT_NE(header, nullptr);
    // The word "top" stands for a point in the middle of the upper edge, (0.5, 1), while Body
    // spells its anchors out as four numbers.
    EXPECT_EQ(header->Rect()->AnchorMin(), Vec2(0.5, 1));
    EXPECT_EQ(header->Rect()->Pivot(), Vec2(0.5, 1));
    EXPECT_EQ(header->Rect()->AnchoredPosition(), Vec2(0, -20));
    EXPECT_EQ(header->Rect()->SizeDelta(), Vec2(600, 120));

    const Label* title = root->Find("Header/Title")->Get<Label>();
    EXPECT_EQ(title->text, "Shop");
    EXPECT_EQ(title->fontSize, 56);
    EXPECT_EQ(title->color, Color::Hex("#ff0000"));
    // A child of a rectangle is laid out on the page too.
    EXPECT_NE(root->Find("Header/Title")->Rect(), nullptr);

    EXPECT_FALSE(root->Find("Body")->ActiveSelf());

    // Objects of the fight have no rectangle, nor do their children.
    const Node* worldNode =
        Load(R"(<Node name="Coin" position="1 2 3" scale="2" rotation="90"><Node name="Shadow"/></Node>)",
             "Prefabs/Coin.xml");
    ASSERT_NE(worldNode, nullptr) << library().Error("Prefabs/Coin.xml");
    EXPECT_EQ(worldNode->Rect(), nullptr);
    EXPECT_EQ(worldNode->Find("Shadow")->Rect(), nullptr);
    // Three numbers fill x, y and z in order. The single scale number on the next line spreads
    // over all three axes, so "2" becomes (2, 2, 2).
    EXPECT_EQ(worldNode->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(worldNode->LocalScale(), Vec3(2, 2, 2));
    // The angle is compared with a tolerance because it may pass through a rotation form that
    // doesn't give back exactly 90.
    EXPECT_NEAR(worldNode->LocalAngle(), 90, 1e-9);
}

// Two nodes are called Title. The one inside Deep comes first in the file but lies a level lower,
// so taking the first match in document order would wrongly give "deep".
TEST_F(TemplateTest, BindsRefsByNameNearestFirstAndListsInOrder) {
    const Node* root = Load(R"(
<templatetest::Panel name="Page">
  <Node name="Deep"><templatetest::Label name="Title" text="deep"/></Node>
  <templatetest::Label name="Title" text="near"/>
  <Node name="Body"/>
  <templatetest::Label name="Items" text="a"/>
  <Node name="Group"><templatetest::Label name="Items" text="b"/></Node>
  <templatetest::Label name="Items" text="c"/>
</templatetest::Panel>)");
    ASSERT_NE(root, nullptr) << library().Error("Prefabs/Test.xml");
    const Panel& panel = *root->Get<Panel>();
    ASSERT_TRUE(panel.Title);
    EXPECT_EQ(panel.Title->text, "near");
    EXPECT_EQ(panel.Body.Get(), root->Find("Body"));
    std::vector<std::string> items;
    // Depth doesn't matter for a list: "b" sits inside Group, yet it keeps its place between "a"
    // and "c" because the list follows the order of the file.
    for (const auto& item : panel.Items) items.push_back(item->text);
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "c"}));
}

// An attribute named after a Ref field replaces the search by field name. It may hold a path, as
// in "Header/Caption", or several names split by semicolons for a list.
TEST_F(TemplateTest, BindsRefsWhereAttributesSayAndLeavesOptionalOnesEmpty) {
    const Node* root = Load(R"(
<templatetest::Panel name="Page" Title="Header/Caption" Items="First;Second" Body="Content" optional="">
  <Node name="Header"><templatetest::Label name="Caption" text="Shop"/></Node>
  <templatetest::Label name="Second" text="2"/>
  <templatetest::Label name="First" text="1"/>
  <Node name="Content"/>
  <Node name="Cell">
    <templatetest::Panel name="Inner" Title="Caption" optional="Body;Items"/>
  </Node>
</templatetest::Panel>)");
    ASSERT_NE(root, nullptr) << library().Error("Prefabs/Test.xml");
    const Panel& panel = *root->Get<Panel>();
    EXPECT_EQ(panel.Title->text, "Shop");
    ASSERT_EQ(panel.Items.size(), 2u);
    // The order comes from the attribute "First;Second", not from the file, where Second is
    // written before First.
    EXPECT_EQ(panel.Items[0]->text, "1");
    EXPECT_EQ(panel.Items[1]->text, "2");
    EXPECT_EQ(panel.Body.Get(), root->Find("Content"));

    // A name not under the component is looked for in the whole template.
    const Panel& inner = *root->Find("Cell/Inner")->Get<Panel>();
    EXPECT_EQ(inner.Title->text, "Shop");
    // Inner lists Body and Items as optional and no node has either name, so the Ref stays empty
    // and the list has no entries instead of the load failing.
    EXPECT_FALSE(inner.Body);
    EXPECT_TRUE(inner.Items.empty());
}

// Later styles override earlier ones, a style's own values override those of the style it builds
// on, and the element's attributes override them all.
TEST_F(TemplateTest, StylesApplyInOrderAndTheElementWins) {
    Write("Prefabs/Shared/Styles.xml", R"(
<Shared>
  <Style name="Label" fontSize="40" color="#ffffff" text="plain"/>
  <Style name="Title" style="Label" fontSize="56"/>
  <Style name="Red" color="#ff0000"/>
</Shared>)");
    const Node* root = Load(R"(
<Node name="Root">
  <templatetest::Label name="A" style="Title"/>
  <templatetest::Label name="B" style="Title;Red" text="own"/>
  <templatetest::Label name="C" style="Red;Title" fontSize="30"/>
</Node>)");
    ASSERT_NE(root, nullptr) << library().Error("Prefabs/Test.xml");
    const Label& a = *root->Find("A")->Get<Label>();
    // Title builds on Label, so 56 replaces the inherited 40, while the text "plain" comes through
    // unchanged.
    EXPECT_EQ(a.fontSize, 56);
    EXPECT_EQ(a.text, "plain");
    const Label& b = *root->Find("B")->Get<Label>();
    EXPECT_EQ(b.color, Color::Hex("#ff0000"));
    EXPECT_EQ(b.text, "own");
    const Label& c = *root->Find("C")->Get<Label>();
    // With "Red;Title" the color is white again: Title carries the #ffffff it inherited from Label
    // and is applied after Red. The element's own 30 then beats Title's 56.
    EXPECT_EQ(c.color, Color::Hex("#ffffff"));
    EXPECT_EQ(c.fontSize, 30);
}

// Use copies a part. Its own attributes change the copy's root, a Set changes the node at a path
// inside the copy, and other children are added to the root.
TEST_F(TemplateTest, PartsAreCopiedWithOverridesSetsAndAddedChildren) {
    Write("Prefabs/Shared/Parts.xml", R"(
<Shared>
  <Style name="Caption" fontSize="48"/>
  <Part name="Popup">
    <Node name="Popup" size="800 600">
      <Node name="Frame"><templatetest::Label name="Title" style="Caption" text="Title"/></Node>
      <Node name="Body"/>
    </Node>
  </Part>
</Shared>)");
    const Node* root = Load(R"(
<templatetest::Panel name="Page" optional="Items">
  <Use part="Popup" name="Dialog" pos="0 100">
    <Set path="Frame/Title" text="Shop"/>
    <Set path="Body"><templatetest::Label name="Items" text="inside"/></Set>
    <Node name="Extra"/>
  </Use>
  <Use part="Popup"/>
</templatetest::Panel>)");
    ASSERT_NE(root, nullptr) << library().Error("Prefabs/Test.xml");
    const Node* dialog = root->Find("Dialog");
    ASSERT_NE(dialog, nullptr);
    // The position comes from the Use element and the size from the part's root, so overriding one
    // attribute leaves the others as the part wrote them.
    EXPECT_EQ(dialog->Rect()->AnchoredPosition(), Vec2(0, 100));
    EXPECT_EQ(dialog->Rect()->SizeDelta(), Vec2(800, 600));
    const Label& title = *dialog->Find("Frame/Title")->Get<Label>();
    EXPECT_EQ(title.text, "Shop");
    // The Set gave only a text; the size of 48 still comes from the Caption style named inside the
    // part.
    EXPECT_EQ(title.fontSize, 48);
    ASSERT_NE(dialog->Find("Body/Items"), nullptr);
    // Added children go after those of the part, so Extra follows Frame and Body and is the last.
    EXPECT_EQ(dialog->Child(dialog->ChildCount() - 1).Name(), "Extra");
    // The second use is untouched by the first one's overrides.
    EXPECT_EQ(root->Find("Popup/Frame/Title")->Get<Label>()->text, "Title");
    // The page's Refs bind into the parts it uses.
    EXPECT_EQ(root->Get<Panel>()->Title->text, "Shop");
    // Both popups hold a Title and a Body at equal depth, so the tie goes to the first in the
    // file, the Dialog.
    EXPECT_EQ(root->Get<Panel>()->Body.Get(), dialog->Find("Body"));
    EXPECT_EQ(root->Get<Panel>()->Items.size(), 1u);
}

TEST_F(TemplateTest, RepetitionNumbersNamesAndAttributes) {
    Write("Prefabs/Shared/Parts.xml", R"(
<Shared>
  <Part name="Cell"><Node name="Cell"><templatetest::Label name="Label" text="cell"/></Node></Part>
</Shared>)");
    const Node* root = Load(R"(
<Node name="Grid">
  <templatetest::Label name="Day{i}" repeat="3" text="Day {i+1} of 3" fontSize="{i-1}">
    <Node name="Slot{i}" repeat="2"/>
  </templatetest::Label>
  <Use part="Cell" name="Cell{i}" repeat="2"><Set path="Label" text="#{i}"/></Use>
  <Node name="None" repeat="0"/>
</Node>)");
    ASSERT_NE(root, nullptr) << library().Error("Prefabs/Test.xml");
    // Three days and two cells make five; repeat="0" leaves no node at all.
    ASSERT_EQ(root->ChildCount(), 5u);
    for (int i = 0; i < 3; ++i) {
        const Node* day = root->Find("Day" + std::to_string(i));
        ASSERT_NE(day, nullptr) << i;
        EXPECT_EQ(day->Get<Label>()->text, "Day " + std::to_string(i + 1) + " of 3");
        // The index starts at 0, so "{i-1}" gives -1, 0 and 1. Substitution therefore has to
        // happen before the text is parsed as an int.
        EXPECT_EQ(day->Get<Label>()->fontSize, i - 1);
        // The inner repetition has its own index.
        EXPECT_NE(day->Find("Slot1"), nullptr);
    }
    // A Set inside a repeated Use sees the index of that Use, so the second cell reads "#1".
    EXPECT_EQ(root->Find("Cell1/Label")->Get<Label>()->text, "#1");
    EXPECT_EQ(root->Find("None"), nullptr);
}

TEST(TemplateText, SubstitutesOnlyTheIndexForms) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // All cases use index 4, so "{i+1}/{i-5}" becomes "5/-1". Braces that don't form a complete
    // index expression stay as they are, and in "{{i}}" only the inner form is replaced, which
    // leaves "{4}".
    const Case cases[] = {
        {"Item{i}", "Item4"},       {"{i+1}/{i-5}", "5/-1"}, {"{0} {x} {i", "{0} {x} {i"},
        {"{i+}{i*2}", "{i+}{i*2}"}, {"{{i}}", "{4}"},        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SubstituteIndex(c.text, 4), c.expected) << c.text;
}

TEST_F(TemplateTest, InstancesAreLiveCopiesWhileTheTemplateGetsNoCallbacks) {
    Write("Prefabs/Page.xml", R"(
<templatetest::Panel name="Page" optional="Items">
  <templatetest::Label name="Title" text="Shop"/>
  <Node name="Body"/>
</templatetest::Panel>)");
    const Node* source = library().Load("Prefabs/Page.xml");
    ASSERT_NE(source, nullptr) << library().Error("Prefabs/Page.xml");
    Node* copy = library().Instantiate("Prefabs/Page.xml");
    ASSERT_NE(copy, nullptr);
    // One frame is run so that the copy has had its OnCreate by the time the counter is read.
    world().Frame(1.0 / 60);

    const Panel& live = *copy->Get<Panel>();
    EXPECT_TRUE(copy->InScene());
    EXPECT_EQ(live.creates, 1);
    EXPECT_TRUE(live.titleBoundAtCreate);
    // The copy's Ref must point at the copy's own label. If it still pointed into the template,
    // changes made through a live page would reach the template.
    EXPECT_EQ(live.Title.Get(), copy->Find("Title")->Get<Label>());
    EXPECT_EQ(source->Get<Panel>()->creates, 0);
    // The same template comes from memory the second time.
    EXPECT_EQ(library().Load("Prefabs/Page.xml"), source);
}

// Each fault names the file, the line and the node, and says what is wrong.
TEST_F(TemplateTest, EachFaultIsReportedWithFileLineAndNode) {
    // Written once before the loop and used by cases that run after a reset of the world, so these
    // definitions have to outlast it. Loop and Self refer to themselves and must end in an error,
    // not in endless recursion.
    Write("Prefabs/Shared/Defs.xml", R"(<Shared>
  <Style name="Loop" style="Loop" fontSize="1"/>
  <Part name="Box"><Node name="Box"><Node name="Inner"/></Node></Part>
  <Part name="Self"><Use part="Self"/></Part>
</Shared>)");
    struct Case {
        const char* xml;
        // Pieces that must all occur in the message, so a case pins only the parts it cares about.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"<Node name=\"Root\">\n  <Node name=\"A\">\n</Node>", {"Prefabs/Test.xml:3", "malformed XML"}},
        {"<Node name=\"Root\">\n  <Lumo::Nothing name=\"Ghost\"/>\n</Node>",
         {"Prefabs/Test.xml:2", "node 'Ghost'", "unknown component 'Lumo::Nothing'"}},
        {"<Node name=\"Root\" add=\"templatetest::Label;Missing\"/>",
         {"node 'Root'", "unknown component 'Missing'"}},
        {"<Node>\n<templatetest::Label name=\"Icon\" sprite=\"Frame_9\"/></Node>",
         {"Prefabs/Test.xml:2", "node 'Icon'", "unknown sprite 'Frame_9'"}},
        {"<Node><templatetest::Label name=\"L\" style=\"Nope\"/></Node>",
         {"node 'L'", "unknown style 'Nope'"}},
        {"<Node><templatetest::Label name=\"L\" style=\"Loop\"/></Node>", {"style 'Loop' builds on itself"}},
        {"<Node name=\"Root\"><Use part=\"Nope\"/></Node>", {"unknown part 'Nope'"}},
        {"<Node><Use part=\"Box\"><Set path=\"Outer\" name=\"X\"/></Use></Node>",
         {"<Set path=\"Outer\"> finds no node in part 'Box'"}},
        {"<Node><Use part=\"Self\"/></Node>", {"part 'Self' uses itself"}},
        {"<templatetest::Panel name=\"Page\" optional=\"Body;Items\"/>",
         {"Prefabs/Test.xml:1", "node 'Page'", "templatetest::Panel.Title is not bound: no node 'Title'"}},
        {"<templatetest::Panel name=\"Page\" optional=\"Title;Items\"/>",
         {"templatetest::Panel.Body is not bound"}},
        {"<templatetest::Panel name=\"Page\" optional=\"Title;Body\" Items=\"\"><Node "
         "name=\"Items\"/></templatetest::Panel>",
         {"(it loaded)"}},
        {"<templatetest::Panel name=\"Page\" optional=\"Body;Items\"><Node "
         "name=\"Title\"/></templatetest::Panel>",
         {"node 'Title' has no component for templatetest::Panel.Title"}},
        {"<templatetest::Panel name=\"Page\" optional=\"Body;Items;Titel\"><templatetest::Label "
         "name=\"Title\"/>"
         "</templatetest::Panel>",
         {"optional names no Ref field 'Titel'"}},
        {"<templatetest::Panel name=\"Page\" Title=\"Nowhere\" optional=\"Body;Items\"/>",
         {"no node 'Nowhere' for templatetest::Panel.Title"}},
        {"<Node><templatetest::Label name=\"L\" fontsize=\"3\"/></Node>",
         {"node 'L'", "unknown attribute 'fontsize'"}},
        {"<Node><templatetest::Label name=\"L\" fontSize=\"big\"/></Node>",
         {"node 'L'", "bad value 'big' for templatetest::Label.fontSize"}},
        {"<Node name=\"N\" add=\"templatetest::Label;templatetest::Badge\" color=\"#fff\"/>",
         {"ambiguous attribute 'color'"}},
        {"<Node name=\"N\" pos=\"1\"/>", {"bad value '1' for attribute 'pos'"}},
        {"<Node name=\"N\" repeat=\"two\"/>", {"bad value 'two' for attribute 'repeat'"}},
        {"<Node name=\"N\">words</Node>", {"text inside an element is not read"}},
        {"<Node><Set path=\"A\"/></Node>", {"<Set> belongs inside a <Use>"}},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.xml);
        for (const std::string& part : c.expected) EXPECT_THAT(error, HasSubstr(part)) << c.xml;
        // The marker for a successful load holds no path, so the check for the file name applies
        // only to real faults.
        if (c.expected.front() != "(it loaded)") {
            EXPECT_THAT(error, HasSubstr("Prefabs/Test.xml")) << c.xml;
        }
        // Each case is a new file at the same path: forget the last one.
        world_.reset();
    }
}

// A component name and a dot before the field settle which of the two color fields on the node is
// meant.
TEST_F(TemplateTest, QualifiedAttributesReachOneComponent) {
    const Node* root = Load(R"(<Node name="N" add="templatetest::Label;templatetest::Badge"
        templatetest::Badge.color="#00ff00" templatetest::Label.color="#0000ff"/>)");
    ASSERT_NE(root, nullptr) << library().Error("Prefabs/Test.xml");
    EXPECT_EQ(root->Get<Badge>()->color, Color::Hex("#00ff00"));
    EXPECT_EQ(root->Get<Label>()->color, Color::Hex("#0000ff"));
}

TEST_F(TemplateTest, AButtonThatNamesASpriteGetsAnImageToShowItAndTakePresses) {
    const Node* root = Load(R"(<Button name="Buy" sprite="Frame" type="Sliced" interactable="false"/>)");
    ASSERT_NE(root, nullptr) << library().Error("Prefabs/Test.xml");
    // Two components come from one element: the Image first, then the Button. The sprite and type
    // attributes end up on the Image, interactable on the Button.
    ASSERT_EQ(root->Components().size(), 2u);
    const auto* image = dynamic_cast<const Image*>(root->Components()[0].get());
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "Frame");
    EXPECT_EQ(image->type, ImageType::Sliced);
    EXPECT_FALSE(root->Get<Button>()->interactable);
    // The node has a rectangle although no rectangle attribute was written, unlike a plain world
    // Node.
    EXPECT_NE(root->Rect(), nullptr);
    // This goes to a second path because a template already loaded from Prefabs/Test.xml is kept
    // in memory under that path.
    EXPECT_THAT(ErrorOf(R"(<Image name="Icon" sprite="Nope"/>)", "Prefabs/Other.xml"),
                HasSubstr("Prefabs/Other.xml:1: node 'Icon': unknown sprite 'Nope'"));
}

// No template uses the part called Bad, yet its unknown sprite is reported, so shared definitions
// are checked for themselves.
TEST_F(TemplateTest, CheckAllFindsBrokenTemplatesInSubfoldersAndParts) {
    Write("Prefabs/Shared/Parts.xml",
          "<Shared><Part name=\"Bad\"><templatetest::Label name=\"L\" sprite=\"Nope\"/></Part></Shared>");
    Write("Prefabs/Good.xml", "<Node name=\"Good\"/>");
    Write("Prefabs/Deeper/Broken.xml", "<Node name=\"Broken\"><Unknown/></Node>");
    std::vector<std::string> errors = library().CheckAll("Prefabs");
    // Two errors from three files: Good.xml adds none. The checks below also rely on Deeper being
    // listed before Shared.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr("Prefabs/Deeper/Broken.xml:1"));
    EXPECT_THAT(errors[1], HasSubstr("Prefabs/Shared/Parts.xml:1"));
    EXPECT_THAT(errors[1], HasSubstr("unknown sprite 'Nope'"));
    // The broken page and the shared definitions don't count as loaded templates, so one remains.
    EXPECT_EQ(library().LoadFolder("Prefabs").size(), 1u);
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks that components described with Boost.Describe can be found by name, filled from text,
 * bound to nodes and copied. ENGINE_COMPONENT puts a type into the registry, whose FieldInfo
 * entries carry the operations that the tests call through FieldOf. Instantiate relies on the same
 * descriptions: it copies the described fields from a detached template into a new tree in the
 * scene and redirects inner Refs before the copy's callbacks run.
 */
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "world_fixture.h"

namespace engine::testing {

enum class Quality { White, Green, Blue };
// The description supplies the enumerator names that let the text "Blue" become a value and "Red"
// be refused.
BOOST_DESCRIBE_ENUM(Quality, White, Green, Blue)

class Label : public Component {
public:
    std::string text;
    BOOST_DESCRIBE_CLASS(Label, (), (text), (), ())
};

// Has no ENGINE_COMPONENT of its own; its level reaches the registry through the base list in
// Cell's description.
class CellBase : public Component {
public:
    int level = 0;
    BOOST_DESCRIBE_CLASS(CellBase, (), (level), (), ())
};

// One field of every kind that templates can set, and Refs inside and outside the copied tree.
class Cell : public CellBase {
public:
    bool glow = false;
    float duration = 2;
    double weight = 0;
    std::string title;
    Quality quality = Quality::White;
    Color tint;
    Vec2 offset{0, 0};
    Vec3 punch{0, 0, 0};
    std::vector<int> costs;
    Ref<Label> Text;
    Ref<Node> Icon;
    std::vector<Ref<Node>> Stars;
    Ref<Node> Outside;
    // Left out of the description on purpose, so the registry does not list it and copying passes
    // it by.
    int unlisted = 7;
    BOOST_DESCRIBE_CLASS(Cell, (CellBase),
                         (glow, duration, weight, title, quality, tint, offset, punch, costs, Text, Icon,
                          Stars, Outside),
                         (), ())
};

class Undescribed : public Component {};

namespace {

// Scans the fields in order and returns a pointer into the type's own list, or null for an unknown
// name. Most callers dereference the result at once, so the name they pass must exist.
const FieldInfo* FieldOf(const ComponentType& type, std::string_view name) {
    for (const FieldInfo& field : type.fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace
}  // namespace engine::testing

ENGINE_COMPONENT(engine::testing::Label);
ENGINE_COMPONENT(engine::testing::Cell);
// The leading colons are not part of the registered name, which is looked up below without them.
ENGINE_COMPONENT(::engine::testing::Undescribed);

namespace engine::testing {
namespace {

TEST(ComponentRegistry, NamesTypesAsWrittenAndListsBasesFirst) {
    const ComponentType* cell = ComponentRegistry::Instance().Find("engine::testing::Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TypeNameOf<Cell>(), "engine::testing::Cell");
    EXPECT_EQ(TypeNameOf<Undescribed>(), "engine::testing::Undescribed");
    ASSERT_FALSE(cell->fields.empty());
    // The base's field comes ahead of those Cell declares itself.
    EXPECT_EQ(cell->fields.front().name, "level");
    EXPECT_EQ(FieldOf(*cell, "unlisted"), nullptr);
    EXPECT_EQ(FieldOf(*cell, "Text")->kind, FieldKind::Ref);
    EXPECT_EQ(FieldOf(*cell, "Stars")->kind, FieldKind::RefList);
    const ComponentType* bare = ComponentRegistry::Instance().Find("engine::testing::Undescribed");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->fields.empty());
}

TEST_F(WorldTest, ValueFieldsTakeTheirTextForms) {
    const ComponentType& type = *ComponentRegistry::Instance().Find(std::type_index(typeid(Cell)));
    Node& node = world().CreateDetached("cell");
    auto& cell = static_cast<Cell&>(*node.Add("engine::testing::Cell"));
    struct Case {
        const char* field;
        const char* text;
        bool fits;
    };
    // The order matters: a refused text must leave the field as it was, so several fields get a
    // good text first and a bad one after. Level takes 12, refuses 1.5, and is still 12 at the
    // end.
    const Case cases[] = {
        {"level", "12", true},     {"level", "1.5", false},    {"glow", "true", true},
        {"glow", "yes", false},    {"duration", "0.25", true}, {"weight", "-3e2", true},
        {"weight", "", false},     {"title", "Lv. 3", true},   {"quality", "Blue", true},
        {"quality", "Red", false}, {"tint", "#ff8000", true},  {"tint", "orange", false},
        {"offset", "3,4", true},   {"offset", "3", false},     {"punch", "4 4 0", true},
        {"costs", "1;2; 3", true}, {"costs", "1;x", false},    {"Text", "whatever", false},
    };
    for (const Case& c : cases) {
        const FieldInfo& field = *FieldOf(type, c.field);
        // A field with no text setter counts as not fitting, as does one whose setter refuses the
        // text. The first test keeps an empty setter from being called.
        const bool fitted = field.setFromText && field.setFromText(cell, c.text);
        EXPECT_EQ(fitted, c.fits) << c.field << " = " << c.text;
    }
    EXPECT_EQ(cell.level, 12);
    EXPECT_TRUE(cell.glow);
    EXPECT_FLOAT_EQ(cell.duration, 0.25f);
    EXPECT_EQ(cell.weight, -300);
    EXPECT_EQ(cell.title, "Lv. 3");
    EXPECT_EQ(cell.quality, Quality::Blue);
    // Hex 80 is 128, hence 128 / 255 for green; six digits leave alpha at 1.
    EXPECT_EQ(cell.tint, (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(cell.offset, Vec2(3, 4));
    EXPECT_EQ(cell.punch, Vec3(4, 4, 0));
    EXPECT_EQ(cell.costs, (std::vector<int>{1, 2, 3}));
}

// A template bound by name, then copied: Refs inside point into the copy, Refs outside stay.
TEST_F(WorldTest, InstantiateCopiesFieldsAndRemapsRefsIntoTheCopy) {
    const ComponentType& type = *ComponentRegistry::Instance().Find(std::type_index(typeid(Cell)));
    Node& outside = world().CreateNode("outside");
    // Detached nodes stay out of the scene, and children created under one stay out with it.
    Node& tmpl = world().CreateDetached("Cell");
    auto& cell = tmpl.Add<Cell>();
    Node& text = world().CreateNode("Text", &tmpl);
    text.Add<Label>().text = "hello";
    Node& icon = world().CreateNode("Icon", &tmpl);
    icon.SetActive(false);
    icon.SetLocalPosition({1, 2, 3});
    EXPECT_FALSE(FieldOf(type, "Text")->bind(cell, icon));  // no label there
    EXPECT_TRUE(FieldOf(type, "Text")->bind(cell, text));
    EXPECT_TRUE(FieldOf(type, "Icon")->bind(cell, icon));
    // Binding a list field appends, so two calls leave the icon at index 0 and the text at index
    // 1.
    EXPECT_TRUE(FieldOf(type, "Stars")->bind(cell, icon));
    EXPECT_TRUE(FieldOf(type, "Stars")->bind(cell, text));
    EXPECT_TRUE(FieldOf(type, "Outside")->isEmpty(cell));
    cell.Outside = outside;
    cell.level = 4;
    cell.unlisted = 99;

    Node& copy = world().Instantiate(tmpl);
    auto* made = copy.Get<Cell>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->level, 4);
    EXPECT_EQ(made->unlisted, 7);  // not described: the constructor's value
    // Compared with the label found inside the copy; a plain copy of the handle would still point
    // at the template's label.
    EXPECT_EQ(made->Text.Get(), copy.Find("Text")->Get<Label>());
    EXPECT_EQ(made->Text->text, "hello");
    EXPECT_EQ(made->Icon.Get(), copy.Find("Icon"));
    EXPECT_FALSE(made->Icon->ActiveSelf());
    EXPECT_EQ(made->Icon->LocalPosition(), Vec3(1, 2, 3));
    ASSERT_EQ(made->Stars.size(), 2u);
    EXPECT_EQ(made->Stars[1].Get(), copy.Find("Text"));
    EXPECT_EQ(made->Outside.Get(), &outside);
    EXPECT_TRUE(copy.InScene());
    EXPECT_FALSE(tmpl.InScene());
}

// Records what value held when OnCreate ran. The -1 means it never ran, and 0 would mean it ran
// before the fields were copied.
class SeesItsFields : public Component {
public:
    int value = 0;
    int seenInCreate = -1;
    BOOST_DESCRIBE_CLASS(SeesItsFields, (), (value), (), ())

protected:
    void OnCreate() override { seenInCreate = value; }
};

}  // namespace
}  // namespace engine::testing

// Stands outside the namespaces, yet still reaches a class in the unnamed one, since qualified
// lookup sees through it.
ENGINE_COMPONENT(engine::testing::SeesItsFields);

namespace engine::testing {
namespace {

TEST_F(WorldTest, OnCreateOfACopySeesTheCopiedFields) {
    Node& tmpl = world().CreateDetached("t");
    tmpl.Add<SeesItsFields>().value = 5;
    EXPECT_EQ(tmpl.Get<SeesItsFields>()->seenInCreate, -1);  // templates get no callbacks
    Node& copy = world().Instantiate(tmpl);
    EXPECT_EQ(copy.Get<SeesItsFields>()->seenInCreate, 5);
}

}  // namespace
}  // namespace engine::testing

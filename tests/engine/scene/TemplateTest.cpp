/*
 * Checks how JSON files become objects and assets: nested templates with overrides, references
 * between objects, copies of live trees, error messages and the sharing of loaded resources. The
 * component types declare their fields and actions in Describe, and the JSON then addresses them
 * by those names. Tests write files into a fresh world, build or load from them, and follow the
 * resulting references to see which copy they reach.
 */
#include "engine/resources/Template.h"
#include "engine/fields/ActionList.h"
#include "engine/fields/Fields.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

enum class Flavour { PLAIN, SPICY };

struct Recipe : Asset {
    static void Describe(Fields<Recipe>& fields) { fields.Add("servings", &Recipe::servings); }
    int servings = 1;
};
// Adds nothing but a type of its own, which shows that a field for the base accepts it and that a
// request for it refuses a plain Recipe.
struct SecretRecipe : Recipe {};

// Neither a component nor an asset: it shows that references are resolved and remapped even inside
// a list of plain structs.
struct Course {
    static void Describe(Fields<Course>& fields) { fields.Add("table", &Course::table); }
    Ref<SceneObject> table;
};

struct Cook : Component {
    static void Describe(Fields<Cook>& fields) {
        fields.Add("flavour", &Cook::flavour);
        fields.Add("heat", &Cook::heat);
        fields.Action("Season", &Cook::Season);
    }
    void Season(Flavour wanted) { flavour = wanted; }

    Flavour flavour = Flavour::PLAIN;
    float heat = 1;
};

struct Chef : Cook {
    static void Describe(Fields<Chef>& fields) {
        // Brings in the base's fields and its action. The kitchen sets "heat" on a Chef, which
        // would be an unknown field without this.
        fields.Inherit<Cook>();
        fields.Add("assistant", &Chef::assistant);
        fields.Add("courses", &Chef::courses);
        fields.Add("recipe", &Chef::recipe);
        fields.Add("orders", &Chef::orders);
    }

    Ref<Cook> assistant;
    std::vector<Course> courses;
    std::shared_ptr<Recipe> recipe;
    ActionList orders;
};

PW_REGISTER(Recipe);
PW_REGISTER(SecretRecipe);
PW_REGISTER(Cook);
PW_REGISTER(Chef);

// The references are object names within the template, even where a component is wanted: "Junior"
// becomes the Cook on that object.
constexpr std::string_view KITCHEN = R"({
    "Chef": {"heat": 2, "assistant": "Junior", "courses": [{"table": "Table"}], "orders": [["Junior.Season", "SPICY"]]},
    "children": [{"name": "Junior", "Cook": {}}, {"name": "Table"}, {"name": "Bin"}]})";

TEST(Template, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
    TestWorld world;
    world.WriteAsset("Kitchen.json", KITCHEN);
    world.WriteAsset("Stew.json", R"({"type": "SecretRecipe", "servings": 4})");
    const Ref<SceneObject> root = world.Build(R"({"children": [
        {"from": "Kitchen"},
        {"from": "Kitchen", "name": "Annex", "Chef": {"recipe": "Stew"},
         "overrides": {"Junior": {"Cook": {"heat": 9}}, "Bin": null}}]})");

    // The template gives its root no name, so the instance is found under the file's name.
    const Ref<Chef> plain = root->Find("Kitchen")->GetComponent<Chef>();
    const Ref<Chef> annex = root->Find("Annex")->GetComponent<Chef>();
    // Giving the Chef a recipe leaves its other fields as the template set them, so heat stays 2.
    EXPECT_EQ(annex->heat, 2);
    EXPECT_EQ(annex->recipe->servings, 4);
    EXPECT_EQ(annex->assistant->heat, 9);
    EXPECT_EQ(plain->assistant->heat, 1);
    EXPECT_EQ(annex->courses.at(0).table->Path(), "Test/Annex/Table");
    // A null override removes the object from this instance.
    EXPECT_FALSE(root->Find("Annex/Bin"));

    // Both kitchens have a Junior, so the action has to reach the one in its own instance.
    annex->orders.Invoke();
    EXPECT_EQ(annex->assistant->flavour, Flavour::SPICY);
    EXPECT_EQ(plain->assistant->flavour, Flavour::PLAIN);
}

TEST(Template, ACopyOfALiveTreeRemapsInnerReferencesAndKeepsOuterOnes) {
    TestWorld world;
    const Ref<Chef> chef = world.Build(KITCHEN)->GetComponent<Chef>();
    const Ref<SceneObject> terrace = SceneObject::Create("Terrace");
    // The terrace lies outside the copied tree, so the copy must go on pointing at the same
    // object, unlike the first course's table.
    chef->courses.push_back({terrace});
    chef->heat = 5;

    const Ref<Chef> copy = Instantiate<Chef>(chef->Object());
    EXPECT_EQ(copy->heat, 5);
    EXPECT_TRUE(copy->courses[0].table->IsChildOf(copy->Object()));
    EXPECT_EQ(copy->courses[1].table, terrace);
}

TEST(Template, AMistakeIsOneErrorThatNamesTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Cok": {}})", "/Cok: unknown component type"},
        {R"({"Cook": {"hat": 1}})", "/Cook/hat: unknown field"},
        {R"({"children": [{"name": "A", "Cook": {"heat": "high"}}]})", "/children/A/Cook/heat: expected a number"},
        {R"({"Cook": {"flavour": "SWEET"}})", "expected one of: PLAIN SPICY"},
        {R"({"Chef": {"assistant": "Nobody"}})", "there is no object \"Nobody\""},
        {R"({"Chef": {"assistant": "A"}, "children": [{"name": "A"}]})", "\"Bad/A\" has no Cook"},
        {R"({"Chef": {"orders": ["Stir"]}})", "there is no action \"Stir\""},
        {R"({"Chef": {"orders": [["Season", 3]]}})", "does not take this argument"},
        {R"({"Chef": {"recipe": "../Stew"}})", "there is no resource"},
        {R"({"from": "Bad"})", "Bad refers to itself"},
        {R"({"position": [1, 2]})", "/position: expected 3 numbers"},
        {"{\n\"name\": }", "line 2"},
    };
    for (const auto& [json, problem] : cases) {
        // A new world per case keeps the errors and the loaded "Bad" of one from reaching the
        // next.
        TestWorld world;
        world.WriteAsset("Bad.json", json);
        EXPECT_FALSE(Resources::Load<Template>("Bad"));
        EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::AllOf(testing::StartsWith("Bad.json: "),
                                                                            testing::HasSubstr(problem))));
    }
}

TEST(Resources, PathsCannotLeaveTheAssetsFolderAndReleasingKeepsAHoldersShare) {
    TestWorld world;
    world.WriteAsset("Menu/Stew.json", R"({"type": "Recipe", "servings": 4})");
    // Drops the extension so that the path has the form of a resource name and is refused for
    // being absolute.
    const std::string absolute = Resources::Locate("Menu/Stew", ".json")->replace_extension();
    EXPECT_FALSE(Resources::Load<Recipe>(absolute));
    // Refused although it would lead back into the folder.
    EXPECT_FALSE(Resources::Load<Recipe>("Menu/../Menu/Stew"));
    EXPECT_FALSE(Resources::Load<SecretRecipe>("Menu/Stew"));

    const auto held = Resources::Load<Recipe>("Menu/Stew");
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<Recipe>("Menu/Stew"), held);
    // Release forgets the asset without ending the holder's share, so the next load makes a second
    // object while the first stays readable.
    Resources::Release(*held);
    EXPECT_NE(Resources::Load<Recipe>("Menu/Stew"), held);
    EXPECT_EQ(held->servings, 4);
}

} // namespace
} // namespace pw

// The breed page: its facts, swatches and meters for a breed, its colours, its rating tabs, a photo that cannot
// be read, and which links it opens.
#include "game/ui/panel_breed.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/world_fixture.h"
#include "game/ui/progress.h"

namespace paw::testing {
namespace {

// Builds a breed page by hand and lets the fixture's own fields answer its hooks, so a test
// changes a field, calls the page and reads the result back from its texts, images and objects.
class PanelBreedTest : public engine::testing::WorldTest {
 protected:
  PanelBreedTest() {
    // The vector is sized before the reference below is taken, because a later resize could move
    // the entries and leave that reference dangling. The tests pass 2 to SetBreed, the one entry
    // that is filled.
    types.resize(3);
    BreedInfo& info = types[2].info;
    info.name = "Beagle";
    info.origin = "England";
    info.height = {13, 15};
    info.colors = {{"Tricolour", "#8a5a2b"}, {"Lemon", "#f0d890"}};
    // Indexes 0 and 13 are the two ends of the fourteen meters made below, so a meter loop that
    // starts late or stops early is noticed.
    info.values[0] = 5;
    info.values[13] = 2;
    info.link = "https://example.org/beagle";
    info.colorGradient1 = "#ff0000";
    info.colorGradient2 = "#0000ff";
    engine::Object& o = ActiveScene().CreateObject("Panel Breed");
    page = &o.AddComponent<PanelBreed>();
    page->textName = &ActiveScene().CreateObject("Name", &o).AddComponent<engine::Text>();
    page->textHeight = &ActiveScene().CreateObject("Height", &o).AddComponent<engine::Text>();
    page->imageDogPortrait = &ActiveScene().CreateObject("Photo", &o).AddComponent<engine::Image>();
    // Three swatches against the breed's two colours leave one over, which has to be hidden.
    for (int i = 0; i < 3; ++i) {
      engine::Object& slot = ActiveScene().CreateObject("Swatch", &o);
      page->colors.push_back({&slot, &slot.AddComponent<engine::Image>(), nullptr});
    }
    for (int g = 0; g < PanelBreed::kGroups; ++g) {
      engine::Object& header = ActiveScene().CreateObject("Header", &o);
      engine::Object& group = ActiveScene().CreateObject("Group", &o);
      page->headers[g] = {&header.ReplaceTransform<engine::RectTransform>(), &header.AddComponent<engine::Image>(),
                          nullptr, &group.AddComponent<engine::CanvasGroup>()};
    }
    for (int i = 0; i < 14; ++i)
      page->meters[i] = &ActiveScene().CreateObject("Meter", &o).AddComponent<ProgressStack>();
    // The return type is spelled out because the lambda would otherwise return the vector by
    // value, and the hook's reference would then outlive that temporary.
    page->hooks.types = [this]() -> const std::vector<BreedType>& { return types; };
    // The flag is read at each call, so a test can flip it between two SetBreed calls.
    page->hooks.loadPhoto = [this](engine::Image&, int) { return photoReadable; };
    page->hooks.openUrl = [this](const std::string& url) { opened.push_back(url); };
  }

  std::vector<BreedType> types;
  PanelBreed* page = nullptr;
  bool photoReadable = true;
  std::vector<std::string> opened;
};

TEST_F(PanelBreedTest, APhotoThatCannotBeReadLeavesThePortraitClearAndTheRestFilled) {
  photoReadable = false;
  page->SetBreed(2);
  // The wait gives a wrongly started fade time to show; an alpha still at 0 means none ran.
  RunFor(1);
  EXPECT_FLOAT_EQ(page->imageDogPortrait->Color().a, 0);
  EXPECT_EQ(page->textName->String(), "Beagle");
  EXPECT_EQ(page->textHeight->String(), "13 - 15\n<size=70%>in</size>");
  EXPECT_EQ(page->meters[0]->lastCount, 5);
  EXPECT_EQ(page->meters[13]->lastCount, 2);
  photoReadable = true;
  page->SetBreed(2);
  RunFor(1);
  EXPECT_FLOAT_EQ(page->imageDogPortrait->Color().a, 1) << "a readable photo fades in";
}

TEST_F(PanelBreedTest, TwoColoursShowTwoSwatchesAndTheFamilyTabComesFirst) {
  page->SetBreed(2);
  EXPECT_TRUE(page->colors[0].object->ActiveSelf());
  EXPECT_TRUE(page->colors[1].object->ActiveSelf());
  EXPECT_FALSE(page->colors[2].object->ActiveSelf());
  EXPECT_EQ(page->GroupShown(), PanelBreed::Family);
  // A tab is chosen by its header's rectangle rather than by an index, so null below matches no
  // header and Social stays.
  page->SelectTab(page->headers[PanelBreed::Social].rect);
  EXPECT_EQ(page->GroupShown(), PanelBreed::Social);
  EXPECT_FALSE(page->headers[PanelBreed::Family].group->GetObject().ActiveSelf());
  page->SelectTab(nullptr);
  EXPECT_EQ(page->GroupShown(), PanelBreed::Social) << "another rectangle changes nothing";
  const glm::vec4 header = BreedHeaderColour(types[2].info);
  EXPECT_EQ(page->colorTextTabSelected, header);
}

TEST_F(PanelBreedTest, OnlyWebPagesAndMailAreOpened) {
  page->SetBreed(2);
  // This opens the link that SetBreed took from the breed's info; the later ones are put on the
  // page directly.
  page->OpenLink();
  // Plain http is refused along with the file path, the script and the text without a scheme.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "http://example.org", "; rm -rf /"}) {
    page->link = link;
    page->OpenLink();
  }
  page->link = "mailto:vet@example.org";
  page->OpenLink();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/beagle", "mailto:vet@example.org"}));
}

}  // namespace
}  // namespace paw::testing

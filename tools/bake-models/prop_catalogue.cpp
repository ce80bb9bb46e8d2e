/*
 * Pairs each prop's name with a function that builds it into a Kit. The builders take differing
 * arguments, such as colours, sizes and mounting heights, and the small lambdas fix these so that
 * the baker can call every recipe in the same way. One builder can serve several entries: Tree
 * gives both the plain and the blossoming tree, and ShowAudience the calm and the cheering crowd.
 */
#include "prop_catalogue.h"

#include "props.h"
#include "show_props.h"
#include "stage_props.h"

namespace bake {

// BakeProps uses a recipe's name as the file name, as the line in catalogue.txt and as the start
// of an error message, so names must be unique and fit for a file name; two equal ones would be
// written to the same file. The order here is also the order of the baked models and of the list,
// with the ambient props after them.
std::span<const PropRecipe> PropCatalogue() {
  // The vehicles, pigeons and clouds are baked with their rigs beside these (ambient_bake.h).
  static const std::vector<PropRecipe> kRecipes = {
      {"check-in-desk", [](Kit& k) { CheckInDesk(k, kCoral); }},
      {"food-station", [](Kit& k) { FoodStation(k, kCoral); }},
      {"toy-basket", [](Kit& k) { ToyBasket(k, kBlue); }},
      {"office-desk", [](Kit& k) { OfficeDesk(k); }},
      {"sofa", [](Kit& k) { Sofa(k, kTeal, kButter); }},
      {"pouf", [](Kit& k) { Pouf(k, kGold); }},
      {"dog-bed", [](Kit& k) { DogBed(k, kMint); }},
      {"side-table", [](Kit& k) { SideTable(k); }},
      {"plant", [](Kit& k) { Plant(k, kCoral); }},
      {"floor-lamp", [](Kit& k) { FloorLamp(k, kButter); }},
      {"luggage-cart", [](Kit& k) { LuggageCart(k); }},
      {"bookcase", [](Kit& k) { Bookcase(k); }},
      {"kitchen-counter", [](Kit& k) { KitchenCounter(k); }},
      {"ball-pool", [](Kit& k) { BallPool(k); }},
      {"play-tunnel", [](Kit& k) { PlayTunnel(k); }},
      {"aquarium", [](Kit& k) { Aquarium(k); }},
      {"window", [](Kit& k) { Window(k, 2.3f, kCoral); }},
      {"picture", [](Kit& k) { Picture(k, 2.35f, 0, kTeal); }},
      {"key-rack", [](Kit& k) { KeyRack(k, 2.45f); }},
      {"wall-clock", [](Kit& k) { WallClock(k, 2.6f); }},
      {"sconce", [](Kit& k) { Sconce(k, 2.4f); }},
      {"bunting", [](Kit& k) { Bunting(k, 8, 3.35f); }},
      {"tree", [](Kit& k) { Tree(k, 1, false); }},
      {"blossom-tree", [](Kit& k) { Tree(k, 1, true); }},
      {"bush", [](Kit& k) { Bush(k, .9f, kPink); }},
      {"hedge", [](Kit& k) { Hedge(k, 7); }},
      {"flower-bed",
       [](Kit& k) {
         FlowerBed(k, {1.9f, .7f});
       }},
      {"picket-fence", [](Kit& k) { PicketFence(k, 12); }},
      {"street-lamp", [](Kit& k) { StreetLamp(k); }},
      {"bench", [](Kit& k) { Bench(k); }},
      {"hydrant", [](Kit& k) { Hydrant(k); }},
      {"fountain", [](Kit& k) { Fountain(k); }},
      {"parasol", [](Kit& k) { Parasol(k, kCoral); }},
      {"entrance-arch", [](Kit& k) { EntranceArch(k); }},
      {"hotel-sign", [](Kit& k) { BrandedSign(k); }},
      {"cottage", [](Kit& k) { Cottage(k, kCream, kCoral); }},
      {"show-stage", [](Kit& k) { ShowStage(k); }},
      {"photo-scene", [](Kit& k) { PhotoScene(k); }},
      {"construction-site", [](Kit& k) { ConstructionSite(k); }},
      {"construction-outline", [](Kit& k) { ConstructionOutline(k); }},
      {"show-audience", [](Kit& k) { ShowAudience(k, false); }},
      {"show-audience-cheer", [](Kit& k) { ShowAudience(k, true); }},
      {"show-hoop", [](Kit& k) { ShowHoop(k); }},
      {"show-microphone", [](Kit& k) { ShowMicrophone(k); }},
      {"show-note-sheet", [](Kit& k) { ShowNoteSheet(k); }},
      {"show-note", [](Kit& k) { ShowNote(k); }},
      {"sign-star", [](Kit& k) { SignStar(k); }},
  };
  // The span only points into the vector, which is static and so stays valid after the return. It
  // is filled on the first call, and later calls give the same recipes.
  return kRecipes;
}

}  // namespace bake

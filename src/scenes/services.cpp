#include "scenes/services.h"

#include "platform/online/local_reporting.h"
#include "platform/online/local_store.h"
#include "scenes/stand_ins.h"
#include "services/ad_manager.h"
#include "services/ad_mob_manager.h"
#include "services/firebase_manager.h"
#include "services/gpgs_manager.h"

namespace marzipan {

// The one place that chooses what serves each interface.
void BuildServices(SceneObject& root) {
    const StandIns views = BuildStandIns(root.AddChild("StandIns"));

    SceneObject& local = root.AddChild("LocalServices");
    auto& reporting = local.Add<LocalReporting>();
    auto& adNetwork = local.Add<LocalAdNetwork>(views.ads);
    auto& gameServices = local.Add<LocalGameServices>(views.gameCenter);
    // The bound function keeps a pointer to the sheet, which must therefore outlive the store.
    auto& store = local.Add<LocalStore>(std::bind_front(&StoreSheet::Ask, &views.store));

    SceneObject& fronts = root.AddChild("ServiceFronts");
    // One object serves all three of the interfaces that this front asks for.
    fronts.Add<FirebaseManager>(reporting, reporting, reporting);
    // The right side of an assignment is evaluated first, so `AdMob_Manager` is added before
    // `AdManager`.
    fronts.Add<AdManager>().AdManagers = {&fronts.Add<AdMob_Manager>(adNetwork)};
    fronts.Add<GPGS_Manager>(gameServices);
    fronts.Add<InAppPurchaser>(store);
}

}  // namespace marzipan

/*
 * Keeps one process-wide table of how simulated online requests turn out, and turns its entries
 * into delayed answers or none. A call without an entry succeeds.
 */
#include "platform/online/faults.h"

#include <map>

namespace marzipan {
namespace {

std::map<ServiceCall, ServiceFault> g_faults;

bool BeginsWithWords(std::string_view name, std::string_view words) {
    // Matches whole words only: "ads_load" fits "ads_load_banner", but "ads_lo" does not, as the
    // next character is "a" and not an underscore. An empty string fits no call.
    return name.starts_with(words) && (name.size() == words.size() || name[words.size()] == '_');
}

}  // namespace

void ServiceFaults::Set(ServiceCall call, ServiceFault fault) {
    g_faults[call] = fault;
}

bool ServiceFaults::Set(std::string_view name, ServiceFault fault) {
    bool found = false;
    for (ServiceCall call : MembersOf<ServiceCall>()) {
        if (name != "all" && !BeginsWithWords(NameOf(call), name)) continue;
        Set(call, fault);
        found = true;
    }
    return found;
}

ServiceFault ServiceFaults::Get(ServiceCall call) {
    const auto entry = g_faults.find(call);
    return entry == g_faults.end() ? ServiceFault::ok : entry->second;
}

void LocalService::Answer(ServiceCall call, std::function<void(bool)> answer) {
    // The fault is read when the request is made, so changing the table later does not affect an
    // answer already on its way.
    const ServiceFault fault = ServiceFaults::Get(call);
    if (fault == ServiceFault::silent) return;
    const float delay = fault == ServiceFault::late      ? ServiceFaults::kLateSeconds
                        : fault == ServiceFault::overdue ? ServiceFaults::kOverdueSeconds
                                                         : 0;
    // Only the fail fault reports failure; late and overdue answers still bring success.
    Invoke(delay, [answer = std::move(answer), fault] { answer(fault != ServiceFault::fail); });
}

}  // namespace marzipan

/*
 * Installing null swaps in the file's own no-op service, so AdService() never dereferences a null
 * pointer.
 */
#include "game/services/AdService.h"

namespace bowhold {

namespace {
NullAdService nullService;
IAdService* current = &nullService;
}  // namespace

IAdService& AdService() { return *current; }

void SetAdService(IAdService* service) { current = service ? service : &nullService; }

}  // namespace bowhold

/*
 * The current pointer starts at the silent service and returns to it on null, so callers can log
 * without checking.
 */
#include "game/services/AnalyticsService.h"

namespace bowhold {

namespace {
NullAnalyticsService nullService;
IAnalyticsService* current = &nullService;
}  // namespace

IAnalyticsService& AnalyticsService() { return *current; }

void SetAnalyticsService(IAnalyticsService* service) { current = service ? service : &nullService; }

}  // namespace bowhold

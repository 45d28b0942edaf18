/*
 * Passes the caller's registry to the Register of each exchange class, so one call covers all
 * four.
 */
#include "ExchangeComponents.h"

#include "ExchangeInfoContainer.h"
#include "ExchangeLoginContainer.h"
#include "ExchangeMainContainer.h"
#include "ExchangeUIPanel.h"

void ExchangeComponents::Register(engine::ComponentRegistry& registry) {
    ExchangeInfoContainer::Register(registry);
    ExchangeLoginContainer::Register(registry);
    ExchangeMainContainer::Register(registry);
    ExchangeUIPanel::Register(registry);
}

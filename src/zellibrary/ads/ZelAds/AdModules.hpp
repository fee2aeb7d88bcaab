#pragma once

namespace zel {

class AdMediator;
struct AdContext;
struct AdEndpoints;

/// Makes every ad network of the library known to the loader. Each is built when it is first asked
/// for. `context` and `mediator` must outlive the modules.
void defineAdNetworks(AdContext& context, const AdMediator& mediator, const AdEndpoints& endpoints);

} // namespace zel

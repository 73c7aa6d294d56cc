/*
 * Copies the culture's name when the adapter is built, and binds the adapter in the container as
 * ICultureInfo.
 */
#include "Framework/Common/Globalization.h"

#include "Engine/Injection/Container.h"
#include "Engine/Text/Culture.h"

namespace Quorvane::Framework {

CultureInfoAdapter::CultureInfoAdapter(const Culture& culture) : _name(culture.Name()) {}

void GlobalizationInstaller::Install(Container& container) {
    container.Bind<CultureInfoAdapter, ICultureInfo>();
}

} // namespace Quorvane::Framework

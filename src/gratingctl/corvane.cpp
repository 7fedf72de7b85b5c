// The library's entry points. Each passes its request, with the library's
// description of itself, to the toolkit's support for in-process
// components.

#include "corvane/corvane.h"

#include "uctcorvane.h"

#include "forms/component.h"

#include <string_view>

// The public header spells the results and the factory's interface for
// hosts that include no toolkit header; they must be the toolkit's.
static_assert(CORVANE_S_OK == forms::ComponentResult::Ok && CORVANE_S_FALSE == forms::ComponentResult::False
              && CORVANE_E_NOINTERFACE == forms::ComponentResult::NoInterface
              && CORVANE_E_POINTER == forms::ComponentResult::Pointer && CORVANE_E_FAIL == forms::ComponentResult::Fail
              && CORVANE_E_CLASSNOTAVAILABLE == forms::ComponentResult::ClassNotAvailable);
static_assert(std::string_view(CORVANE_IID_CLASSFACTORY) == std::string_view(forms::ClassFactoryInterface));

namespace {
forms::ComponentLibrary &corvane()
{
    // Never destroyed: at exit a host may still hold a control, whose end
    // is counted here.
    static auto *library = new forms::ComponentLibrary(
        QStringLiteral("Corvane"), QStringLiteral("1.00"),
        {{.name = QStringLiteral("uctCorvane"),
          .progId = QStringLiteral(CORVANE_PROGID),
          .classId = QStringLiteral(CORVANE_CLSID),
          .defaultInterface = QStringLiteral("_uctCorvane"),
          .eventInterface = QStringLiteral("__uctCorvane"),
          .create = [](QWidget *parent) -> forms::Control * { return new UctCorvane(parent); }}},
        reinterpret_cast<const void *>(&DllGetClassObject));
    return *library;
}
} // namespace

extern "C" {

int32_t DllRegisterServer(void)
{
    return corvane().registerServer();
}

int32_t DllUnregisterServer(void)
{
    return corvane().unregisterServer();
}

int32_t DllGetClassObject(const char *classId, const char *interfaceId, void **object)
{
    return corvane().getClassObject(classId, interfaceId, object);
}

int32_t DllCanUnloadNow(void)
{
    return corvane().canUnloadNow();
}

} // extern "C"

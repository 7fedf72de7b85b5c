/**
 * @file corvane/corvane.h
 * @brief Corvane's four entry points: the contrast-sensitivity grating
 * control "Corvane.uctCorvane" as an in-process component.
 *
 * Corvane supplies one visual control: a vertical sine-wave grating, a
 * scroll bar that sets its contrast in tenths of a percent, a readout of
 * that contrast and nine buttons that choose how many cycles the grating
 * has. Choosing a frequency, and creating the control, jumps the contrast to
 * a random value. The control has no public properties, methods or events:
 * a host creates it, places it and sizes it (it keeps its face at its design
 * size, 10260 x 5775 twips, 684 x 385 logical pixels, whatever size it is
 * given).
 *
 * The control is built on the Lumivara toolkit (liblumivara-forms, headers
 * under forms/), which every host links: the control is a forms::Control,
 * a QWidget, and the factory that makes it is a forms::ClassFactory. There
 * is one copy of the toolkit in a process, shared by the host and the
 * library.
 *
 * @par Two ways to host the control
 * - Link the library (CMake: `find_package(Corvane)` and the target
 *   `Corvane::Corvane`; pkg-config: `corvane`) and put a CorvaneGrating
 *   (corvane/corvanegrating.h) in a form or a layout. It makes its control
 *   through DllGetClassObject.
 * - Load the library at run time (QLibrary, dlopen), resolve the four entry
 *   points by their C names, call DllRegisterServer and create the control
 *   by its class name with forms::CreateObject(CORVANE_PROGID, parent), or
 *   through the factory DllGetClassObject hands out. A host that loads the
 *   library this way can start without it and say so where the control
 *   would be.
 *
 * @par Ownership
 * - A control belongs to the parent widget given to
 *   forms::ClassFactory::CreateInstance (or to forms::CreateObject): it is
 *   deleted with its parent, or by the host with `delete` (or
 *   `deleteLater()`) before that. The library never deletes a control.
 * - The factory belongs to the library and lives as long as the library is
 *   loaded: never delete it. Every call of DllGetClassObject hands out the
 *   same factory for the class.
 * - Registration (DllRegisterServer) lives in the running program only:
 *   nothing is written to disk, so a host registers each time it runs.
 *
 * @par Unloading
 * The library may be unloaded (QLibrary::unload, dlclose) only when
 * DllCanUnloadNow returns #CORVANE_S_OK: no control made by it is alive and
 * no factory lock (forms::ClassFactory::LockServer) is held. Call
 * DllUnregisterServer before unloading, so that nobody creates the class by
 * name from a library that is gone. A control deleted with `deleteLater()`
 * counts as alive until the event loop has deleted it. A host that linked
 * the library never unloads it, and once the toolkit has loaded it
 * (forms::RegisterComponentLibrary, forms::CreateObject) it stays loaded for
 * the rest of the run whatever the host does.
 *
 * @par Threads
 * Controls are widgets: create and use them, and call the entry points, on
 * the thread that runs the QApplication only.
 */
#ifndef CORVANE_CORVANE_H
#define CORVANE_CORVANE_H

#include <stdint.h>

/** @cond CORVANE_INTERNAL */
#if defined(_WIN32)
#if defined(CORVANE_BUILDING)
#define CORVANE_API __declspec(dllexport)
#else
#define CORVANE_API __declspec(dllimport)
#endif
#else
#define CORVANE_API __attribute__((visibility("default")))
#endif
/** @endcond */

/** The control's programmatic name: what hosts create it by (forms::CreateObject). */
#define CORVANE_PROGID "Corvane.uctCorvane"
/** The control's class identifier: what DllGetClassObject is asked for. */
#define CORVANE_CLSID "{9596956D-92EF-4FF3-83F0-6FCA934CB639}"
/** The interface asked of DllGetClassObject: a forms::ClassFactory (the same
 *  text as forms::ClassFactoryInterface). */
#define CORVANE_IID_CLASSFACTORY "{00000001-0000-0000-C000-000000000046}"

/** @name Results of the entry points
 *  The values component libraries conventionally use; the same as the
 *  constants of forms::ComponentResult. Success is 0 or 1; failures are
 *  negative.
 *  @{ */
/** Success. */
#define CORVANE_S_OK ((int32_t)0)
/** DllCanUnloadNow: a control or a factory lock is still alive; do not unload. */
#define CORVANE_S_FALSE ((int32_t)1)
/** DllGetClassObject: the class is known, the interface asked for is not. */
#define CORVANE_E_NOINTERFACE ((int32_t)0x80004002u)
/** DllGetClassObject: no place was given for the result (object is NULL). */
#define CORVANE_E_POINTER ((int32_t)0x80004003u)
/** DllRegisterServer: the library cannot tell which file it was loaded from, so
 *  it cannot be registered. */
#define CORVANE_E_FAIL ((int32_t)0x80004005u)
/** DllGetClassObject: the library supplies no class of that identifier (or none
 *  was named). */
#define CORVANE_E_CLASSNOTAVAILABLE ((int32_t)0x80040111u)
/** @} */

#ifdef __cplusplus
extern "C" {
#endif

/**
 * Registers the class, so that the running program can create the control
 * by its name #CORVANE_PROGID (forms::CreateObject).
 *
 * The registration names this library's file and lives in the running
 * program only. Registering again changes nothing.
 *
 * @return #CORVANE_S_OK, or #CORVANE_E_FAIL when the library cannot tell
 *         which file it was loaded from.
 */
CORVANE_API int32_t DllRegisterServer(void);

/**
 * Takes the registration back: creating #CORVANE_PROGID by name then fails
 * (with the toolkit's CannotCreateObject error). Controls already made stay
 * alive and working, and DllGetClassObject still hands out the factory.
 *
 * @return #CORVANE_S_OK, also when the class was not registered.
 */
CORVANE_API int32_t DllUnregisterServer(void);

/**
 * The factory that makes controls of the class classId.
 *
 * Identifiers are compared without regard to case. The factory is a
 * forms::ClassFactory owned by the library (see Ownership above); its
 * CreateInstance(parent) makes a control in parent, or returns nullptr when
 * the control could not be made.
 *
 * @param classId     #CORVANE_CLSID; NULL names no class.
 * @param interfaceId #CORVANE_IID_CLASSFACTORY.
 * @param object      receives the factory, or NULL on failure.
 * @return #CORVANE_S_OK; #CORVANE_E_POINTER when object is NULL;
 *         #CORVANE_E_CLASSNOTAVAILABLE for another class (or none);
 *         #CORVANE_E_NOINTERFACE for another interface.
 */
CORVANE_API int32_t DllGetClassObject(const char *classId, const char *interfaceId, void **object);

/**
 * Whether the library may be unloaded now.
 *
 * @return #CORVANE_S_OK when no control of the library is alive and no
 *         factory lock is held; #CORVANE_S_FALSE otherwise.
 */
CORVANE_API int32_t DllCanUnloadNow(void);

#ifdef __cplusplus
}
#endif

#endif

# The Debian packages, one per install component:
#
#   lumivara            program      the program, its data and desktop files, and
#                                    its own copies of its two libraries in
#                                    /usr/lib/lumivara (private, found by its run path)
#   liblumivara-forms0  toolkit      liblumivara-forms.so.0, the toolkit, for other programs
#   libcorvane1         corvane      libcorvane.so.1, the grating control library
#   libcorvane-dev      development  headers, name links, CorvaneGrating, the CMake
#                                    package, pkg-config, Qt Designer's plugin
#
# The two public libraries live in packages named after their SONAMEs, with
# shlibs and the ldconfig trigger, as Debian wants of libraries others link.
# The program does not use them: it keeps private copies, so that its
# package depends on exactly what it did before the libraries were offered
# to others, and a newer libcorvane1 or liblumivara-forms0 installed for
# another program can never change the program under it.

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program toolkit corvane development)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE lumivara)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
get_target_property(corvane_soversion corvane SOVERSION)
get_target_property(forms_soversion forms SOVERSION)
set(toolkit_package liblumivara-forms${forms_soversion})
set(corvane_package libcorvane${corvane_soversion})

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME lumivara)

set(CPACK_DEBIAN_TOOLKIT_PACKAGE_NAME ${toolkit_package})
set(CPACK_DEBIAN_TOOLKIT_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_TOOLKIT_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_TOOLKIT_DESCRIPTION "Lumivara toolkit: windows and controls measured in twips, on Qt
The window, control and drawing services that Lumivara's demonstration
windows and the Corvane grating control are written against: forms,
picture boxes with persistent drawing, labels, text boxes, buttons, scroll
bars, shapes, timers and message boxes, measured in twips, and the host
side of in-process component libraries.

This package holds the shared library, for programs built against it.")

set(CPACK_DEBIAN_CORVANE_PACKAGE_NAME ${corvane_package})
set(CPACK_DEBIAN_CORVANE_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_CORVANE_PACKAGE_DEPENDS "")
set(CPACK_COMPONENT_CORVANE_DEPENDS toolkit)
set(CPACK_DEBIAN_CORVANE_DESCRIPTION "contrast-sensitivity grating control for Qt programs
Corvane supplies one control for measuring contrast sensitivity by hand: a
vertical sine-wave grating, a scroll bar that sets its contrast, a readout
of that contrast, and nine buttons that choose the grating's spatial
frequency. Each choice jumps the contrast to a random value, so that the
viewer searches for the faintest grating still visible afresh.

This package holds the shared library, for programs built against it.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libcorvane-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# Qt's own development files: the CMake package and pkg-config file ask for
# Qt Widgets, and forms need uic.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS toolkit corvane)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "development files for the Corvane grating control
Corvane supplies a contrast-sensitivity grating control for Qt programs,
built on the Lumivara toolkit. This package holds what a program needs to
be built with it: the headers of both libraries, CorvaneGrating (the widget
a Qt form holds the control in), a CMake package (find_package(Corvane)
gives Corvane::Corvane), a pkg-config file (corvane), and a Qt Designer
plugin that puts \"Contrast-sensitivity grating\" in Designer's widget box.")

# The public libraries: shlibs naming their packages (the exact version:
# the toolkit's interface is young and keeps no list of its symbols), and
# the ldconfig trigger instead of maintainer scripts.
foreach(component toolkit corvane)
  set(library ${${component}_package})
  string(REGEX REPLACE "[0-9]+$" "" library_name ${library})
  string(REGEX MATCH "[0-9]+$" library_soversion ${library})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/control/${component})
  file(WRITE ${dir}/shlibs "${library_name} ${library_soversion} ${library} (= ${PROJECT_VERSION})\n")
  file(WRITE ${dir}/triggers "activate-noawait ldconfig\n")
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_CONTROL_EXTRA ${dir}/shlibs ${dir}/triggers)
endforeach()
# dpkg-shlibdeps finds the libraries a package links but does not hold in
# the build tree (libcorvane1 links the toolkit; the Designer plugin both).
get_target_property(forms_dir forms BINARY_DIR)
get_target_property(corvane_dir corvane LIBRARY_OUTPUT_DIRECTORY)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${forms_dir} ${corvane_dir})
# CPack gives every package with a library under /usr/lib maintainer
# scripts that run ldconfig; the trigger does that for the public
# libraries, and the program's are private: the scripts go.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/dropldconfig.cmake)

# Each package's copyright and changelog, and the program's manual page.
execute_process(COMMAND date -R -u -d ${LUMIVARA_RELEASE_DATE}
  OUTPUT_VARIABLE LUMIVARA_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d ${LUMIVARA_RELEASE_DATE} +%s
  OUTPUT_VARIABLE release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
find_program(HELP2MAN help2man REQUIRED)
add_custom_command(OUTPUT changelog.gz lumivara.1.gz
  COMMAND gzip -9nc changelog >changelog.gz
  # The page is dated by the release, not by the day it was built.
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SOURCE_DATE_EPOCH=${release_epoch}
    ${HELP2MAN} --no-info --section=1 --version-string=${PROJECT_VERSION}
    "--name=demonstrations for a course in sensation and perception"
    --output=lumivara.1 $<TARGET_FILE:lumivara>
  COMMAND gzip -9nf lumivara.1
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog lumivara
  COMMENT "Compressing the changelog, writing the manual page from lumivara --help")
add_custom_target(package-documents ALL DEPENDS changelog.gz lumivara.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lumivara.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(component program toolkit corvane development)
  string(TOUPPER ${component} upper)
  install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME} COMPONENT ${component})
endforeach()

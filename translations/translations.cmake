# The game's texts are written in Chinese, the source language; quillan_en.ts
# holds their English. lrelease compiles it at build time into
# ${QUILLAN_EN_QM}, which the game carries as the resource ":/i18n/quillan_en.qm"
# and from which the picture generator takes the English words of its pictures.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(QUILLAN_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/quillan_en.ts)
set(QUILLAN_EN_QM ${CMAKE_BINARY_DIR}/translations/quillan_en.qm)

add_custom_command(
  OUTPUT ${QUILLAN_EN_QM}
  COMMAND Qt6::lrelease -silent ${QUILLAN_TS_FILES} -qm ${QUILLAN_EN_QM}
  DEPENDS ${QUILLAN_TS_FILES}
  COMMENT "Compiling the English translation"
  VERBATIM)
add_custom_target(quillan_translations DEPENDS ${QUILLAN_EN_QM})

function(quillan_add_translations target)
  qt_add_resources(${target} quillan_translations PREFIX /i18n BASE ${CMAKE_BINARY_DIR}/translations
                   FILES ${QUILLAN_EN_QM})
  add_dependencies(${target} quillan_translations)
endfunction()

# Brings quillan_en.ts up to date with the sources (new texts come in
# unfinished, vanished ones go):
#   cmake --build --preset ci --target quillan_lupdate
add_custom_target(quillan_lupdate
  COMMAND Qt6::lupdate -I ${PROJECT_SOURCE_DIR}/src -locations none -no-obsolete
          -source-language zh_CN -target-language en
          ${PROJECT_SOURCE_DIR}/src/app ${PROJECT_SOURCE_DIR}/src/players/dialogs ${PROJECT_SOURCE_DIR}/src/table
          ${PROJECT_SOURCE_DIR}/src/widgets
          ${PROJECT_SOURCE_DIR}/res/generator
          -ts ${QUILLAN_TS_FILES}
  COMMENT "Updating translations/quillan_en.ts"
  VERBATIM)

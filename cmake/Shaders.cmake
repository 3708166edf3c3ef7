# The named shaders go into the assets as they are.

file(GLOB shaderSources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/shader/*)
list(TRANSFORM shaderSources REPLACE "^.*/" "${VELMIRA_ASSETS_DIR}/shader/" OUTPUT_VARIABLE shaderAssets)
add_custom_command(OUTPUT ${shaderAssets}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMIRA_ASSETS_DIR}/shader
                   COMMAND ${CMAKE_COMMAND} -E copy ${shaderSources} ${VELMIRA_ASSETS_DIR}/shader
                   DEPENDS ${shaderSources}
                   COMMENT "Copying the shaders")
add_custom_target(shaders DEPENDS ${shaderAssets})
add_dependencies(assets shaders)

# The web page: the game linked to flatlife.js and flatlife.wasm, its fonts in flatlife.data, and
# our own page beside them in the folder `page` of the build, which any static web server can serve.
set(page_dir ${CMAKE_BINARY_DIR}/page)
set(browser_dir ${CMAKE_SOURCE_DIR}/src/platform/app/browser)
set_target_properties(flatlife PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${page_dir})
target_link_options(flatlife PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_flatlife_command,_flatlife_page_hidden,_flatlife_frame_work_ms,_flatlife_keyboard_typed,_flatlife_keyboard_pressed
  -sEXPORTED_RUNTIME_METHODS=cwrap,ccall,FS
  --pre-js ${browser_dir}/page_setup.js
  "SHELL:--preload-file ${FLATLIFE_NATIVE_FONT_DIR}/DejaVuSans.ttf@${FLATLIFE_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${FLATLIFE_NATIVE_FONT_DIR}/DejaVuSans-Bold.ttf@${FLATLIFE_FONT_DIR}/DejaVuSans-Bold.ttf")
set_property(TARGET flatlife APPEND PROPERTY LINK_DEPENDS ${browser_dir}/page_setup.js)
add_custom_command(TARGET flatlife POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${browser_dir}/index.html ${page_dir}/index.html)

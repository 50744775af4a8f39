# Writes OUTPUT, a C++ source holding every PO file of PO_DIR as bytes (kCatalogueSources), so
# the game carries its translations wherever it goes. Run by the build: cmake -P this file.
file(GLOB po_files ${PO_DIR}/*.po)
list(SORT po_files)
set(arrays "")
set(rows "")
set(index 0)
foreach(po ${po_files})
  get_filename_component(code ${po} NAME_WE)
  file(READ ${po} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND arrays "const char catalogue_${index}[] = {${bytes} 0};\n")
  string(APPEND rows "    {\"${code}\", catalogue_${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  set(rows "    {\"\", \"\", 0},\n")
endif()
file(WRITE ${OUTPUT}.new
  "// Written by the build from po/*.po (cmake/embed_catalogues.cmake); do not edit.\n"
  "#include \"platform/language/catalogue_sources.h\"\n\nnamespace {\n${arrays}}  // namespace\n\n"
  "const CatalogueSource kCatalogueSources[] = {\n${rows}};\n"
  "const int kCatalogueSourceCount = ${index};\n")
# Only a changed catalogue rebuilds the kit.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)

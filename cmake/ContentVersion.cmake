# Writes OUTPUT, a source file whose ContentVersion() is a digest of every source file under ROOT
# (their names and their bytes): the key of the sounds the game keeps in the player's cache, so a
# change to how any of them is made leaves the old ones unread. The file is rewritten only when the
# digest changes.
#   cmake -DROOT=src/content/assets -DOUTPUT=build/generated/content_version.cpp -P ContentVersion.cmake
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
list(SORT files)
set(listing "")
foreach(name IN LISTS files)
  file(SHA256 ${ROOT}/${name} digest)
  string(APPEND listing "${name} ${digest}\n")
endforeach()
string(SHA256 digest "${listing}")
string(SUBSTRING ${digest} 0 16 version)
set(text "// Made by cmake/ContentVersion.cmake from the sources of the game's sounds; never edited.
#include \"content/assets/sound_store.h\"

namespace fl::assets {

std::string_view ContentVersion() { return \"${version}\"; }

}  // namespace fl::assets
")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()

# Fails when a file includes a header from a layer above its own: the engine knows nothing of the
# game, and the game nothing of the application. Run as: cmake -DSOURCE_DIR=src -P check_layers.cmake

set(game_folders foundation level shell garden publisher geometry)

function(forbid_includes folder forbidden)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^ *# *include *[\"<](\\.\\.|${forbidden})/")
    foreach(line IN LISTS lines)
      message(SEND_ERROR "${file}: includes must point down, from src/: ${line}")
    endforeach()
  endforeach()
endfunction()

list(JOIN game_folders "|" any_game_folder)
forbid_includes(engine "app|${any_game_folder}")
foreach(folder IN LISTS game_folders)
  forbid_includes(${folder} app)
endforeach()

# The third-party libraries. scripts/packages.txt lists the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(GLTF REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 glesv2 bullet openal freetype2 fontconfig libpng pugixml libcurl libcrypto)

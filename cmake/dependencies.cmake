# scripts/setup installs all of these.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(window REQUIRED IMPORTED_TARGET sdl2 glesv2 libpng)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 raqm libunibreak libthai)
pkg_check_modules(audio REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(storage REQUIRED IMPORTED_TARGET sqlite3 libzip libcrypto)
pkg_check_modules(art REQUIRED IMPORTED_TARGET librsvg-2.0 cairo stb)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each of these becomes the target PkgConfig::<name>.
foreach(package sdl2 x11 xext egl glesv2 freetype2 harfbuzz bullet openal sndfile libcurl openssl zlib libpng
        libturbojpeg cpp-httplib)
    pkg_check_modules(${package} REQUIRED IMPORTED_TARGET ${package})
endforeach()
find_library(TINYGLTF tinygltf REQUIRED)

# Video decoding is optional: without these the game builds and runs, and every video fails as a missing one would.
pkg_check_modules(ffmpeg IMPORTED_TARGET libavformat libavcodec libswscale libswresample)

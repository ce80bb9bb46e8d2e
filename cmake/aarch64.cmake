# Cross-builds for 64-bit Arm Linux with Debian's cross compiler, against the arm64 libraries that
# multiarch installs beside the host's (dpkg --add-architecture arm64; see scripts/aarch64). Built
# programs run on this machine through qemu-user, which CTest uses as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries and CMake packages live in /usr/lib/aarch64-linux-gnu, which the architecture above
# makes CMake search, and share /usr/include with the host's; programs (rsvg-convert) are the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

# SPDX-License-Identifier: MIT
# Sourced by the scripts that build distributions' packages: the settings
# such a build shares. Every time stamp the packages hold is that of the
# release at the top of packaging/changelog (SOURCE_DATE_EPOCH), and the
# compilers and the linker get the flags of dpkg-buildflags with all its
# hardening (stack protector, _FORTIFY_SOURCE, relro, bindnow); the folder
# it runs in, the sources', is written as "." in what the compilers make.

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
# The presets take the flags from the environment; CMake itself reads no
# CPPFLAGS, so the presets put them with the compilers' flags.
release_build_flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)
eval "$release_build_flags"

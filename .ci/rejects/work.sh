# Packages check-package must reject, sourced by check-package-rejects:
# what they hold, at work, and what lintian alone sees.

# What the packages hold, at work.
variant "a program not stripped"
cp "$unstripped" "$root/usr/bin/doubling-chain"
pack
rejects "doubling-chain is not stripped"

variant "a seed tool that tells no second"
cp "$root/usr/bin/doubling-chain" "$root/usr/bin/doubling-chain-seed"
pack
rejects "the extracted programs said"

variant "a library not stripped" libdoubling-chain1
cp "$unstripped_library" "$root/$lib/libdoubling-chain.so.$version"
pack
rejects "libdoubling-chain.so.$version is not stripped"

variant "a library of another SONAME" libdoubling-chain1
bad_library libdoubling-chain.so.2 INTERFACE
cp "$dir/bad.so" "$root/$lib/libdoubling-chain.so.$version"
pack
rejects "libdoubling-chain.so.$version's SONAME is \"libdoubling-chain.so.2\", not libdoubling-chain.so.1"

variant "a library exporting a name of a namespace inside doubling_chain" libdoubling-chain1
bad_library libdoubling-chain.so.1 INTERFACE INSIDE
cp "$dir/bad.so" "$root/$lib/libdoubling-chain.so.$version"
pack
rejects "libdoubling-chain.so.$version exports more than the interface:
doubling_chain::checks::inside()"

variant "a library exporting a name outside doubling_chain" libdoubling-chain1
bad_library libdoubling-chain.so.1 INTERFACE OUTSIDE
cp "$dir/bad.so" "$root/$lib/libdoubling-chain.so.$version"
pack
rejects "libdoubling-chain.so.$version exports more than the interface:
outside"

variant "a library without the interface" libdoubling-chain1
bad_library libdoubling-chain.so.1 INTERFACE
cp "$dir/bad.so" "$root/$lib/libdoubling-chain.so.$version"
pack
rejects "the pkg-config example does not build with the packages"

variant "a header of another interface" libdoubling-chain-dev
echo "int doubling_chain_other;" >>"$root/usr/include/doubling-chain/doubling-chain.h"
pack
rejects "the packaged doubling-chain.h is not the source's"

variant "a pkg-config file of /usr/local" libdoubling-chain-dev
sed -i 's|^prefix=.*|prefix=/usr/local|' "$root/$lib/pkgconfig/doubling-chain.pc"
pack
rejects "the packaged doubling-chain.pc gives"

variant "a pkg-config file without its Version" libdoubling-chain-dev
sed -i '/^Version: /d' "$root/$lib/pkgconfig/doubling-chain.pc"
pack
rejects "pkg-config finds no doubling-chain in the packaged doubling-chain.pc"

variant "a library whose calls make other edges" libdoubling-chain1
other_library
cp "$dir/libother.so" "$root/$lib/libdoubling-chain.so.$version"
pack
rejects "the example linked to the packages' shared library said \"1 edges; "

variant "a static library whose calls make other edges" libdoubling-chain-dev
other_library
cp "$dir/libother.a" "$root/$lib/libdoubling-chain.a"
pack
rejects "the example linked to the packages' static library said \"1 edges; "

variant "a static library that holds nothing" libdoubling-chain-dev
rm "$root/$lib/libdoubling-chain.a"
ar rc "$root/$lib/libdoubling-chain.a"
pack
rejects "the example does not build with the packaged libdoubling-chain.a"

variant "a CMake package that looks for the library in /usr/lib" libdoubling-chain-dev
sed -i "s|/lib/$triplet/|/lib/|" "$root/$lib/cmake/doubling-chain/doubling-chain-targets-"*.cmake
pack
rejects "the find-package example does not build with the packages' CMake package"

# A path of the machine that built it, as a CMake package may be left with.
variant "a CMake package that names a library outside the packages" libdoubling-chain-dev
other_library
mkdir "$dir/other"
cp "$dir/libother.so" "$dir/other/libdoubling-chain.so.$version"
ln -s "libdoubling-chain.so.$version" "$dir/other/libdoubling-chain.so.1"
cp "$dir/libother.a" "$dir/other/libdoubling-chain.a"
sed -i "s|\${_IMPORT_PREFIX}/lib/$triplet/|$dir/other/|" \
	"$root/$lib/cmake/doubling-chain/doubling-chain-targets-"*.cmake
pack
rejects "the find-package example built with the packages said \"1 edges; "

# Another package of the same name, where CMake looks before.
variant "another CMake package found first" libdoubling-chain-dev
pack
for package in libdoubling-chain1 libdoubling-chain-dev; do
	dpkg-deb -x "${deb[$package]}" "$dir/elsewhere"
done
rejects "the find-package example found the CMake package in \"$dir/elsewhere/$lib/cmake/doubling-chain\"" \
	doubling-chain_ROOT="$dir/elsewhere/usr"

# gzip writes the name, and a time of 0, which stands for none, for a
# file of the first second; it warns that the second is out of range.
variant "a page gzipped with its name and a time of 0"
page doubling-chain.1
touch -d @0 "$dir/doubling-chain.1"
gzip -9 -f -q "$dir/doubling-chain.1" || [ $? -eq 2 ]
mv "$dir/doubling-chain.1.gz" "$gz"
touch "$gz"
[ "$(header "$gz")" = 1f8b080800000000 ] || die "$name: the header is $(header "$gz")"
pack
rejects "doubling-chain.1.gz holds a file name in its gzip header"

# From standard input, gzip writes no name, and the file's time.
variant "a page gzipped with a time"
page doubling-chain-seed.1
touch -d @1797595200 "$dir/doubling-chain-seed.1"
gzip -9 -c <"$dir/doubling-chain-seed.1" >"$gz"
[ "$(header "$gz")" = 1f8b08004020256b ] || die "$name: the header is $(header "$gz")"
pack
rejects "doubling-chain-seed.1.gz holds a time in its gzip header"

variant "a libdoubling-chain1 changelog gzipped with a time" libdoubling-chain1
gz=$root/usr/share/doc/libdoubling-chain1/changelog.gz
zcat "$gz" >"$dir/changelog"
touch -d @1797595200 "$dir/changelog"
gzip -9 -c <"$dir/changelog" >"$gz"
pack
rejects "libdoubling-chain1/changelog.gz holds a time in its gzip header"

variant "a page with an undefined macro"
page doubling-chain.1
sed -i '0,/^\.SH /s//.XX\n.SH /' "$dir/doubling-chain.1"
gzip -9 -n -c "$dir/doubling-chain.1" >"$gz"
pack
rejects "doubling-chain.1.gz renders with warnings: "

variant "a library page with an undefined macro" libdoubling-chain-dev
page doubling-chain.3
sed -i '0,/^\.SH /s//.XX\n.SH /' "$dir/doubling-chain.3"
gzip -9 -n -c "$dir/doubling-chain.3" >"$gz"
pack
rejects "doubling-chain.3.gz renders with warnings: "

variant "a page without its NAME section"
page doubling-chain-seed.1
sed -i 's/^\.SH NAME$/.SH TITLE/' "$dir/doubling-chain-seed.1"
gzip -9 -n -c "$dir/doubling-chain-seed.1" >"$gz"
pack
rejects "doubling-chain-seed.1.gz renders without a NAME section"

# The module, where the build made it.
if [ $python -eq 1 ]; then
	module=$(cd "$scratch/good/python3-doubling-chain" && find usr -name 'doubling_chain*.so')

	variant "no python3-doubling-chain" python3-doubling-chain
	pack
	rm "$out/$(basename "${deb[python3-doubling-chain]}")"
	rejects "no python3-doubling-chain .deb in"

	variant "a python3-doubling-chain where the build made no module" python3-doubling-chain
	pack
	grep -vx python "$build/components" >"$out/components"
	rejects "holds a .deb of no package of the build"

	variant "a module in /usr/local" python3-doubling-chain
	mkdir -p "$root/usr/local/lib/python3/dist-packages"
	mv "$root/$module" "$root/usr/local/lib/python3/dist-packages/"
	pack
	rejects "python3-doubling-chain_${version}_$arch.deb holds other files, or other modes or owners"

	variant "a python3-doubling-chain without python3-numpy" python3-doubling-chain
	sed -i 's/, python3-numpy//' "$root/DEBIAN/control"
	pack
	rejects "python3-doubling-chain_${version}_$arch.deb's Depends does not name python3-numpy"

	variant "a python3-doubling-chain for any later python3" python3-doubling-chain
	sed -i 's/python3 (<< [^)]*), //' "$root/DEBIAN/control"
	pack
	rejects "python3-doubling-chain_${version}_$arch.deb's Depends does not name python3 (<< "

	variant "a python3-doubling-chain in Section science" python3-doubling-chain
	sed -i 's/^Section: python$/Section: science/' "$root/DEBIAN/control"
	pack
	rejects "python3-doubling-chain_${version}_$arch.deb's Section is \"science\", not python"

	variant "a python3-doubling-chain that suggests no NetworkX" python3-doubling-chain
	sed -i 's/^Suggests: .*/Suggests: python3-scipy/' "$root/DEBIAN/control"
	pack
	rejects "python3-doubling-chain_${version}_$arch.deb's Suggests is \"python3-scipy\""

	variant "a python3-doubling-chain whose copyright file is empty" python3-doubling-chain
	: >"$root/usr/share/doc/python3-doubling-chain/copyright"
	pack
	rejects "python3-doubling-chain's copyright is not the one made from LICENSE"

	variant "a module not stripped" python3-doubling-chain
	cp "$unstripped_library" "$root/$module"
	pack
	rejects "$(basename "$module") is not stripped"

	variant "a module that Python cannot import" python3-doubling-chain
	bad_library "$(basename "$module")" INTERFACE
	cp "$dir/bad.so" "$root/$module"
	pack
	rejects "the packaged module does not make the seed tool's edges"
fi

# What lintian alone sees: warnings and errors, in each package.
variant "Priority extra"
sed -i 's/^Priority: optional$/Priority: extra/' "$root/DEBIAN/control"
pack
rejects "priority-extra-is-replaced-by-priority-optional"

variant "a Maintainer without an address"
sed -i 's/^Maintainer: .*/Maintainer: Jo Doe/' "$root/DEBIAN/control"
pack
rejects "malformed-contact"

# Multi-Arch: foreign says that any architecture's package will do, which
# is not so of a library.
variant "a libdoubling-chain1 of Multi-Arch: foreign" libdoubling-chain1
sed -i "/^Package: /a Multi-Arch: foreign" "$root/DEBIAN/control"
pack
rejects "shared-library-is-multi-arch-foreign"

variant "a libdoubling-chain-dev of Multi-Arch: foreign" libdoubling-chain-dev
sed -i "/^Package: /a Multi-Arch: foreign" "$root/DEBIAN/control"
pack
rejects "multiarch-foreign-pkgconfig"


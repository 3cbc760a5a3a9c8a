# Packages check-package must reject, sourced by check-package-rejects:
# the tarball, the set of packages, their files, control files, fields
# and documents.

# The tarball and the set of packages.
variant "no tarball"
pack
rm "$out/$(basename "$tgz")"
rejects "no .tar.gz in"

top=$(basename "$tgz" .tar.gz)
variant "a tarball without the seed tool"
pack
tar -xzf "$tgz" -C "$dir"
rm "$dir/$top/bin/doubling-chain-seed"
tar -czf "$out/$(basename "$tgz")" -C "$dir" "$top"
rejects "holds other files than a user's install"

variant "a tarball with the library package's documents"
pack
tar -xzf "$tgz" -C "$dir"
mkdir -p "$dir/$top/share/doc/libdoubling-chain1"
cp "$dir/$top/share/doc/doubling-chain/copyright" "$dir/$top/share/doc/libdoubling-chain1/"
tar -czf "$out/$(basename "$tgz")" -C "$dir" "$top"
rejects "holds other files than a user's install"

variant "a tarball whose pkg-config file names the folder it was made in"
pack
tar -xzf "$tgz" -C "$dir"
sed -i "1s|.*|prefix=$dir/$top|" "$dir/$top/lib/pkgconfig/doubling-chain.pc"
tar -czf "$out/$(basename "$tgz")" -C "$dir" "$top"
rejects "the tarball's doubling-chain.pc, unpacked in"

variant "a .deb of another version"
pack
cp "$out/$(basename "${deb[doubling-chain]}")" "$out/doubling-chain_0.9.0_$arch.deb"
rejects "holds a .deb of no package of the build"

variant "no libdoubling-chain-dev" libdoubling-chain-dev
pack
rm "$out/$(basename "${deb[libdoubling-chain-dev]}")"
rejects "no libdoubling-chain-dev .deb in"

# Files, control files and fields.
variant "a licence with the run bit"
chmod 0755 "$root/usr/share/doc/doubling-chain/LICENSE"
pack
rejects "doubling-chain_${version}_$arch.deb holds other files, or other modes or owners"

variant "a libdoubling-chain1 without its SONAME's link" libdoubling-chain1
rm "$root/$lib/libdoubling-chain.so.1"
pack
rejects "libdoubling-chain1_${version}_$arch.deb holds other files, or other modes or owners"

variant "a libdoubling-chain1 with the link that -ldoubling-chain finds" libdoubling-chain1
ln -s libdoubling-chain.so.1 "$root/$lib/libdoubling-chain.so"
pack
rejects "libdoubling-chain1_${version}_$arch.deb holds other files, or other modes or owners"

variant "a libdoubling-chain-dev with the library in /usr/lib" libdoubling-chain-dev
mv "$root/$lib/libdoubling-chain.a" "$root/usr/lib/"
pack
rejects "libdoubling-chain-dev_${version}_$arch.deb holds other files, or other modes or owners"

variant "a libdoubling-chain1 whose postinst calls ldconfig" libdoubling-chain1
printf '#!/bin/sh\nset -e\nif [ "$1" = configure ]; then\n\tldconfig\nfi\n' >"$root/DEBIAN/postinst"
chmod 0755 "$root/DEBIAN/postinst"
pack
rejects "libdoubling-chain1_${version}_$arch.deb's control files are \"control md5sums postinst shlibs triggers\""

variant "a libdoubling-chain1 without its shlibs file" libdoubling-chain1
rm "$root/DEBIAN/shlibs"
pack
rejects "libdoubling-chain1_${version}_$arch.deb's control files are \"control md5sums triggers\""

variant "a package named for another" libdoubling-chain-dev
sed -i 's/^Package: .*/Package: libdoubling-chain1-dev/' "$root/DEBIAN/control"
pack
rejects "libdoubling-chain-dev_${version}_$arch.deb is the package \"libdoubling-chain1-dev\""

variant "Depends without libc6"
sed -i 's/^Depends: .*/Depends: libgcc-s1 (>= 3.0), libstdc++6 (>= 11)/' "$root/DEBIAN/control"
pack
rejects "doubling-chain_${version}_$arch.deb's Depends does not name libc6"

variant "a libdoubling-chain1 whose Depends does not name libstdc++6" libdoubling-chain1
sed -i 's/^Depends: .*/Depends: libc6 (>= 2.34), libgcc-s1 (>= 3.0)/' "$root/DEBIAN/control"
pack
rejects "libdoubling-chain1_${version}_$arch.deb's Depends does not name libstdc++6"

variant "a libdoubling-chain-dev whose Depends does not name libdoubling-chain1" libdoubling-chain-dev
sed -i 's/^Depends: .*/Depends: libc6/' "$root/DEBIAN/control"
pack
rejects "libdoubling-chain-dev_${version}_$arch.deb's Depends does not name libdoubling-chain1 (= $version)"

variant "a libdoubling-chain-dev that takes any later library" libdoubling-chain-dev
sed -i 's/^Depends: .*/Depends: libdoubling-chain1 (>= '"$version"')/' "$root/DEBIAN/control"
pack
rejects "libdoubling-chain-dev_${version}_$arch.deb's Depends does not name libdoubling-chain1 (= $version)"

variant "a doubling-chain that suggests a package"
sed -i '/^Section: /a Suggests: graphviz' "$root/DEBIAN/control"
pack
rejects "doubling-chain_${version}_$arch.deb's Suggests is \"graphviz\", not \"\""

variant "Section devel"
sed -i 's/^Section: science$/Section: devel/' "$root/DEBIAN/control"
pack
rejects "doubling-chain_${version}_$arch.deb's Section is \"devel\", not science"

variant "a libdoubling-chain1 in Section libdevel" libdoubling-chain1
sed -i 's/^Section: libs$/Section: libdevel/' "$root/DEBIAN/control"
pack
rejects "libdoubling-chain1_${version}_$arch.deb's Section is \"libdevel\", not libs"

variant "a libdoubling-chain-dev in Section devel" libdoubling-chain-dev
sed -i 's/^Section: libdevel$/Section: devel/' "$root/DEBIAN/control"
pack
rejects "libdoubling-chain-dev_${version}_$arch.deb's Section is \"devel\", not libdevel"

variant "a libdoubling-chain1 whose shlibs file takes any version" libdoubling-chain1
echo "libdoubling-chain 1 libdoubling-chain1" >"$root/DEBIAN/shlibs"
pack
rejects "libdoubling-chain1_${version}_$arch.deb's shlibs file is \"libdoubling-chain 1 libdoubling-chain1\""

# A trigger that waits for ldconfig makes dpkg wait for it too.
variant "a libdoubling-chain1 whose trigger is awaited" libdoubling-chain1
echo "activate ldconfig" >"$root/DEBIAN/triggers"
pack
rejects "libdoubling-chain1_${version}_$arch.deb's triggers file is \"activate ldconfig\", not the ldconfig trigger"

# The documents. Debian's format allows no line of spaces alone within a
# field; " ." stands for a blank line.
variant "a copyright paragraph separated by a lone space"
sed -i 's/^ \.$/ /' "$root/usr/share/doc/doubling-chain/copyright"
pack
rejects "doubling-chain's copyright is not the one made from LICENSE"

variant "a libdoubling-chain1 whose copyright file is LICENSE" libdoubling-chain1
cp "$here/../LICENSE" "$root/usr/share/doc/libdoubling-chain1/copyright"
pack
rejects "libdoubling-chain1's copyright is not the one made from LICENSE"

variant "a libdoubling-chain-dev whose changelog is of another version" libdoubling-chain-dev
gz=$root/usr/share/doc/libdoubling-chain-dev/changelog.gz
zcat "$gz" | sed "1s/($version)/(0.9.0)/" | gzip -9 -n >"$dir/changelog.gz"
mv "$dir/changelog.gz" "$gz"
pack
rejects "libdoubling-chain-dev's changelog.gz starts \"doubling-chain (0.9.0) "


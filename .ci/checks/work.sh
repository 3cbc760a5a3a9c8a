# What the packages hold, at work, sourced by check-package: each
# package extracted alone and all in one tree; the documents, the
# programs, the library, what a user builds with it, the module and the
# manual pages.

# Each package alone, and all of them in one tree, as once installed.
declare -A root=()
for name in "${packages[@]}"; do
	root[$name]=$scratch/$name
	dpkg-deb -x "${deb[$name]}" "${root[$name]}"
	dpkg-deb -x "${deb[$name]}" "$scratch/all"
done
all=$scratch/all
# The tarball's pkg-config file names the folders that it is unpacked in.
mkdir "$scratch/tarball"
tar -xzf "$tgz" -C "$scratch/tarball"
unpacked=$scratch/tarball/$top
for v in includedir libdir; do
	want=$unpacked/include
	[ $v = includedir ] || want=$unpacked/lib
	got=$(PKG_CONFIG_LIBDIR=$unpacked/lib/pkgconfig pkg-config --variable=$v doubling-chain)
	got=${got//\\ / } # pkg-config writes a space in a path as "\ "
	[ "$(realpath -m "$got")" = "$(realpath -m "$want")" ] ||
		die "the tarball's doubling-chain.pc, unpacked in $unpacked, gives the $v $got"
done

# The copyright file as CMakeLists.txt makes it from LICENSE, made here
# again: the terms, after the title and the copyright line, are the
# License paragraph, each line indented by a space and each blank line
# " .", which Debian's format takes for a blank line within a paragraph.
awk 'NR == 1 && $0 != "MIT License" || NR == 3 && !/^Copyright \(c\) ./ ||
	(NR == 2 || NR == 4) && $0 != "" { bad = 1 } END { exit bad || NR < 5 }' "$licence" ||
	die "$licence does not start with 'MIT License' and a copyright line, each followed by a blank line"
holder=$(sed -n '3s/^Copyright (c) //p' "$licence")
{
	printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n'
	printf 'Upstream-Name: doubling-chain\n\nFiles: *\nCopyright: %s\nLicense: Expat\n' "$holder"
	sed -e '1,4d' -e 's/^$/./' -e 's/^/ /' "$licence"
} >"$scratch/copyright"
for name in "${packages[@]}"; do
	copyright=${root[$name]}/usr/share/doc/$name/copyright
	cmp -s "$scratch/copyright" "$copyright" ||
		die "$name's copyright is not the one made from LICENSE:
$(diff -u --label made --label packaged "$scratch/copyright" "$copyright" || true)"
	first=$(zcat "${root[$name]}/usr/share/doc/$name/changelog.gz" | head -n 1)
	[[ $first == "doubling-chain ($version) "* ]] ||
		die "$name's changelog.gz starts \"$first\", not the project's of $version"
done

bin=$all/usr/bin
for prog in doubling-chain doubling-chain-seed; do
	what=$(file -b "$bin/$prog")
	[[ $what == *", stripped"* ]] || die "$prog is not stripped: $what"
done
# A seed tool that fails, or stops reading early, fails the pipeline.
if ! answer=$("$bin/doubling-chain" 10 | "$bin/doubling-chain-seed" 2>&1) ||
	[[ ! $answer =~ ^[0-9]+\ 10$ ]]; then
	die "the extracted programs said \"$answer\", not \"S 10\""
fi

# The library: stripped, its SONAME the name of its link, and its symbols
# the interface's, in namespace doubling_chain but in none of the
# namespaces inside it that src/'s folders have, beside the nodes of its
# version script.
so=$all/$lib/libdoubling-chain.so.$version
what=$(file -b "$so")
[[ $what == *", stripped"* ]] || die "libdoubling-chain.so.$version is not stripped: $what"
soname=$(objdump -p "$so" | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = libdoubling-chain.so.1 ] ||
	die "libdoubling-chain.so.$version's SONAME is \"$soname\", not libdoubling-chain.so.1"
nodes=$(objdump -p "$so" | awk '/^Version definitions:/ { on = 1; next }
	on && NF == 0 { on = 0 } on && $2 != "0x01" { print $4 }')
inner=$(cd "$source_dir/src" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | paste -sd '|')
outside=$(nm -D --defined-only "$so" | c++filt | awk -v nodes="$nodes" -v inner="$inner" '
	BEGIN { n = split(nodes, list, "\n"); for (k = 1; k <= n; k++) node[list[k]] = 1 }
	{ name = substr($0, index($0, " " $2 " ") + length($2) + 2) }
	$2 == "A" && name in node { next }
	name !~ /^doubling_chain::/ || name ~ ("^doubling_chain::(" inner ")::") { print name }')
[ -z "$outside" ] || die "libdoubling-chain.so.$version exports more than the interface:
$outside"

# What a user builds with libdoubling-chain-dev: the examples, through the
# pkg-config file (its prefix in the extracted tree, as a cross-compiler's
# sysroot has it), linked to the static library, and through the CMake
# package.
cd "$scratch"
lightest="8977 edges; from v1 the lightest goes to v257, weight 6"
header=$all/usr/include/doubling-chain/doubling-chain.h
cmp -s "$header" "$source_dir/include/doubling-chain/doubling-chain.h" ||
	die "the packaged doubling-chain.h is not the source's"
# The system's folders kept, as pkg-config would drop them.
flags=$(PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 PKG_CONFIG_ALLOW_SYSTEM_LIBS=1 \
	PKG_CONFIG_LIBDIR=$all/$lib/pkgconfig pkg-config --cflags --libs doubling-chain 2>&1) ||
	die "pkg-config finds no doubling-chain in the packaged doubling-chain.pc: $flags"
flags=$(xargs <<<"$flags")
[ "$flags" = "-I/usr/include -L/$lib -ldoubling-chain" ] ||
	die "the packaged doubling-chain.pc gives \"$flags\", not the packages' folders"
# The same folders in the extracted tree, as a sysroot: by hand, as
# pkgconf's PKG_CONFIG_SYSROOT_DIR mangles a path with a space in it.
read -ra flags <<<"$flags"
flags=("${flags[@]/#-I\//-I$all/}")
flags=("${flags[@]/#-L\//-L$all/}")
example=$source_dir/examples/shortest/shortest.cpp
g++ -std=c++17 "$example" "${flags[@]}" -Wl,-rpath,"$all/$lib" -o shared 2>"$scratch/errors" ||
	die "the pkg-config example does not build with the packages: $(cat "$scratch/errors")"
g++ -std=c++17 -I"$all/usr/include" "$example" "$all/$lib/libdoubling-chain.a" -pthread \
	-o static 2>"$scratch/errors" ||
	die "the example does not build with the packaged libdoubling-chain.a: $(cat "$scratch/errors")"
for prog in shared static; do
	answer=$("./$prog" 2>&1) && [ "$answer" = "$lightest" ] ||
		die "the example linked to the packages' $prog library said \"$answer\""
done
cmake -S "$source_dir/examples/shortest" -B find-package -DCMAKE_PREFIX_PATH="$all/usr" \
	-DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$scratch/errors" 2>&1 &&
	cmake --build find-package >>"$scratch/errors" 2>&1 ||
	die "the find-package example does not build with the packages' CMake package: $(cat "$scratch/errors")"
found=$(sed -n 's/^doubling-chain_DIR:PATH=//p' find-package/CMakeCache.txt)
[ "$found" = "$all/$lib/cmake/doubling-chain" ] ||
	die "the find-package example found the CMake package in \"$found\", not the packages'"
answer=$(./find-package/shortest 2>&1) && [ "$answer" = "$lightest" ] ||
	die "the find-package example built with the packages said \"$answer\""

# The module: stripped, and in the python3 it was built for the edges
# that the seed tool writes.
if [ -n "$module" ]; then
	folder=$all/usr/lib/python3/dist-packages
	what=$(file -b "$folder/$module")
	[[ $what == *", stripped"* ]] || die "$module is not stripped: $what"
	made=$("$bin/doubling-chain-seed" --make 1797595200 100 | md5sum)
	edges=$(PYTHONPATH=$folder PYTHONDONTWRITEBYTECODE=1 "$exe" -c '
import doubling_chain
for s, t, w in zip(*doubling_chain.edges(1797595200, 100)):
    print("v%d v%d %d" % (s, t, w))' 2>&1 | md5sum) && [ "$edges" = "$made" ] ||
		die "the packaged module does not make the seed tool's edges"
fi

# gzip -n: no name (flag bit 3) and no time in the header, so that every
# build makes the same bytes.
while IFS= read -r gz; do
	header=$(od -An -tx1 -N8 "$all/$gz" | tr -d ' \n')
	[ $((0x${header:6:2} & 0x08)) -eq 0 ] || die "$gz holds a file name in its gzip header"
	[ "${header:8:8}" = 00000000 ] || die "$gz holds a time in its gzip header"
done < <(cd "$all" && find . -name '*.gz' | sed 's|^\./||' | LC_ALL=C sort)
for page in man1/doubling-chain.1 man1/doubling-chain-seed.1 man7/doubling-chain-parts.7 \
	man3/doubling-chain.3; do
	text=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$all/usr/share/man/$page.gz" 2>"$scratch/warnings")
	[ ! -s "$scratch/warnings" ] || die "${page#*/}.gz renders with warnings: $(cat "$scratch/warnings")"
	grep -q "^NAME" <<<"$text" || die "${page#*/}.gz renders without a NAME section"
done


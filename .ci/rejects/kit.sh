# The means of check-package-rejects: a copy of a good package for one
# fault, its repacking, and the check that check-package rejects it.
# Sourced, in the variables that script sets.

# variant NAME [PACKAGE]: a fresh copy of the good tree of PACKAGE
# (doubling-chain by default), control files and all, in $root, for one
# fault; pack builds it into $out, beside the other good packages, the
# tarball and the files of the build folder that check-package reads.
count=0
variant() {
	name=$1 package=${2:-doubling-chain}
	count=$((count + 1))
	dir=$scratch/$count root=$scratch/$count/root out=$scratch/$count/out
	mkdir "$dir" "$out"
	cp -a "$scratch/good/$package" "$root"
}
repack() {
	(cd "$1" && find usr -type f | LC_ALL=C sort | xargs -d '\n' md5sum) >"$1/DEBIAN/md5sums"
	dpkg-deb -b --root-owner-group "$1" "$out/$(basename "${deb[$2]}")" >/dev/null
}
pack() {
	local other
	repack "$root" "$package"
	for other in "${!deb[@]}"; do
		[ "$other" = "$package" ] || cp "${deb[$other]}" "$out/"
	done
	cp "$tgz" "$build/CMakeCache.txt" "$build/components" "$out/"
}
# check-package must fail on $out, saying this; run in the environment
# given, NAME=VALUE..., if any.
rejects() {
	local says=$1 err
	if err=$(env "${@:2}" bash "$here/check-package" "$out" 2>&1); then
		die "check-package passed the packages with $name: $err"
	fi
	[[ $err == *"$says"* ]] ||
		die "check-package rejected the packages with $name, but not by saying \"$says\": $err"
	echo ".ci/check-package-rejects: $name: rejected" >&2
}
# A page of the package to change, uncompressed in $dir, and its path.
page() {
	gz=$(find "$root/usr/share/man" -name "$1.gz")
	zcat "$gz" >"$dir/$1"
}
header() {
	od -An -tx1 -N8 "$1" | tr -d ' \n'
}
# bad_library SONAME DEFINE...: a small stripped shared library, in
# $dir/bad.so, with that SONAME and, as the macros given say, a name of
# the interface's namespace, one of a namespace inside it, one outside.
bad_library() {
	local soname=$1
	shift
	cat >"$dir/bad.cpp" <<'EOF'
#ifdef INTERFACE
namespace doubling_chain { int lines_of_none() { return 0; } }
#endif
#ifdef INSIDE
namespace doubling_chain::checks { int inside() { return 1; } }
#endif
#ifdef OUTSIDE
extern "C" int outside() { return 2; }
#endif
EOF
	g++ -shared -fPIC "${@/#/-D}" -Wl,-soname,"$soname" -o "$dir/bad.so" "$dir/bad.cpp"
	strip "$dir/bad.so"
}

# other_library: a stripped shared library, $dir/libother.so, with the
# SONAME and the version script of the library, and a static one,
# $dir/libother.a, whose calls that the examples make, part_of() and
# edges(), make one edge: the interface, doing something else.
other_library() {
	cat >"$dir/other.cpp" <<'EOF'
#include <doubling-chain/doubling-chain.h>
namespace doubling_chain {
Part part_of(int32_t n, int32_t k, int32_t p) { return {n, k, p, 1, 1}; }
Edges edges(uint32_t, const Part &, const Settings &)
{
	Edges e;
	e.source.push_back(1);
	e.target.push_back(2);
	e.weight.push_back(3);
	return e;
}
}
EOF
	g++ -std=c++17 -fPIC -I"$scratch/good/libdoubling-chain-dev/usr/include" -c \
		-o "$dir/other.o" "$dir/other.cpp"
	g++ -shared -Wl,-soname,libdoubling-chain.so.1 \
		-Wl,--version-script="$here/../src/api/exports.map" -o "$dir/libother.so" "$dir/other.o"
	strip "$dir/libother.so"
	ar rc "$dir/libother.a" "$dir/other.o"
}


#include "server/security/look_alike.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "base/unicode.h"

namespace server {
namespace {

using icu::UnicodeString;

void Check(UErrorCode status, std::string_view doing)
{
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("{}: {}", doing, u_errorName(status)));
}

/// Safe to share between threads once it is open, as it is only read.
const USpoofChecker& SpoofChecker()
{
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        Check(status, "Unicode's table of confusable characters cannot be read");
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>(opened, uspoof_close);
    }();
    return *checker;
}

/// Unicode's prototype of each character: the one that it can be taken for.
UnicodeString Skeleton(const UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, text, skeleton, &status);
    Check(status, "A text has no skeleton");
    return skeleton;
}

UnicodeString Folded(UnicodeString text)
{
    return text.foldCase();
}

bool IsAscii(const UnicodeString& text)
{
    for (int i = 0; i < text.length(); ++i) {
        if (text[i] >= 0x80) return false;
    }
    return true;
}

/// A letter passes for Latin letters in lower case (the Cyrillic "е" for "e") or in upper case
/// (the Cyrillic "К" for "K", whose small "к" passes for none). The reading in lower case counts
/// first, so that the Cyrillic "І" reads as "i", as a Latin "I" does, and not as an "l".
UnicodeString LatinLook(UChar32 letter)
{
    const UnicodeString alone(letter);
    if (letter < 0x80) return Folded(alone);
    for (const UnicodeString& look : {Skeleton(Folded(alone)), Folded(Skeleton(alone))}) {
        if (IsAscii(look)) return Folded(look);
    }
    return Folded(alone);
}

std::string Utf8(const UnicodeString& text)
{
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// Single-spaced, and with the compatibility forms, such as full-width letters, as their plain
/// ones.
UnicodeString Normal(std::string_view name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(status);
    Check(status, "Unicode's normal forms cannot be read");
    const UnicodeString normal =
        compatible->normalize(UnicodeString::fromUTF8(base::SingleSpaced(name)), status);
    Check(status, "A name has no normal form");
    return normal;
}

}  // namespace

std::string LatinReading(char32_t letter)
{
    return Utf8(LatinLook(static_cast<UChar32>(letter)));
}

std::string NameSkeleton(std::string_view name)
{
    const UnicodeString normal = Normal(name);
    UnicodeString read;
    for (int i = 0; i < normal.length(); i = normal.moveIndex32(i, 1)) {
        read += LatinLook(normal.char32At(i));
    }
    return Utf8(Folded(Skeleton(read)));
}

std::string WrittenSkeleton(std::string_view name)
{
    return Utf8(Skeleton(Normal(name)));
}

std::string SkeletonsUnicodeVersion()
{
    UVersionInfo version;
    u_getUnicodeVersion(version);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(version, text);
    return text;
}

}  // namespace server

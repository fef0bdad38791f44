#pragma once

// Delphi 7 identifiers derived from database names (code-page text), the
// scopes that keep them unique, and comments that hold any text.

#include <string>
#include <string_view>
#include <unordered_set>

namespace scribant {

// Delphi allows identifiers of any length but tells them apart by their first
// 255 characters only.
inline constexpr size_t kPascalSignificantLength = 255;

// Whether a word is reserved in Delphi 7 (any case), or is a directive that
// cannot name a parameter or field there (private, protected, public,
// published, automated, at, on), or is refused in a parameter list or field
// by Free Pascal's Delphi mode (bitpacked, otherwise, strict).
bool IsPascalReservedWord(std::string_view word);

// An ASCII letter or "_", then ASCII letters, digits and "_"; not reserved;
// 1 to 255 characters.
bool IsPascalIdentifier(std::string_view text);

// The ASCII spelling of a name, character by character:
//   - ASCII letters, digits and "_" stay as they are;
//   - a character with a Mandarin reading (see PinyinOf) becomes its pinyin,
//     capitalised: 员工档案 -> YuanGongDangAn, 姓名 -> XingMing, a员 -> aYuan;
//   - any other non-ASCII character, an invalid code-page byte (U+FFFD)
//     included, becomes "U" and its code point in at least four uppercase hex
//     digits: é -> U00E9, 〇 -> U3007, 😀 -> U1F600;
//   - each run of other ASCII (blanks, punctuation, control characters)
//     becomes one "_": Order Details -> Order_Details, a - b -> a_b, x! -> x_.
// The result depends on the name alone, so a name is spelled the same in every
// run. It may still start with a digit or be a reserved word; see
// PascalIdentifier.
std::string IdentifierSpelling(std::string_view name);

// prefix + IdentifierSpelling(name), made a valid identifier: "_" in front
// when it starts with a digit (1st -> _1st), "_" after a reserved word
// (type -> type_), "_" for an empty result, and cut to 255 characters.
// `prefix` is an ASCII identifier part and may be empty. When prefix + name is
// already a valid identifier it comes back unchanged.
std::string PascalIdentifier(std::string_view prefix, std::string_view name);

// The names of one Delphi scope (a parameter list, a form's components, a
// class's methods), kept distinct as Delphi tells them apart: without regard
// to ASCII case, by their first 255 characters.
class PascalScope {
public:
    // Records a name as taken, unchanged (SID, Result, a control's name).
    void Reserve(std::string_view name);
    bool Contains(std::string_view name) const;
    // Takes `candidate` if it is free, otherwise the first free of
    // candidate_2, candidate_3, ... (the candidate cut so the suffix stays
    // within 255 characters), and returns the name taken.
    std::string Claim(std::string_view candidate);

private:
    // Names compare without regard to ASCII case over their first 255
    // characters, and are looked up without making a string.
    struct FoldedHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_set<std::string, FoldedHash, FoldedEqual> taken_;
};

// A Pascal comment holding `text`, control characters turned into blanks:
// "{ text }"; "(* text *)" when the text holds "}"; and when it holds both
// "}" and "*)", "(* text *)" with a blank put between each such "*" and ")".
// A "}" byte that trails a double-byte character counts as "}" too: a
// compiler reading bytes would end a "{" comment there.
std::string PascalComment(std::string_view text);

}  // namespace scribant

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribant {

// A form file in text form (.dfm, .lfm) as a tree of objects, each piece
// keeping its bytes, so a tree written back is the file it was read from.

struct FormProperty {
    std::string name;   // "Caption", "Font.Name", "Items.Strings"
    std::string value;  // the value with each line trimmed, lines joined by LF: what it means
    std::string text;   // its lines as in the file, line breaks included
};

struct FormObject {
    std::string name;    // "edtName"
    std::string header;  // the "object edtName: TEdit" line (or "inherited", "inline") as in the file
    std::string key;     // the header's words, trimmed and single-spaced: what it means
    std::vector<FormProperty> properties;  // in the file's order; they precede the children
    std::vector<FormObject> children;
    std::string footer;  // the "end" line as in the file

    const FormProperty* Property(std::string_view name) const;
    const FormObject* Child(std::string_view name) const;
    // The object's bytes as in the file.
    std::string Text() const;
};

struct FormTree {
    std::string before;  // anything before the first object, as in the file
    FormObject root;
    std::string after;   // anything after its "end"
};

// Nothing when the text is not a form file as the IDE writes them.
std::optional<FormTree> ParseFormTree(std::string_view text);

// Whether two objects mean the same: the same header, the same values of the
// same properties in any order (the IDE orders them its own way), the same
// children in the same order.
bool SameObject(const FormObject& a, const FormObject& b);

}  // namespace scribant

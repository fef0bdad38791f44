/*
 * Merges a form in three versions by walking their object trees together. MergeForms parses the
 * texts and hands the roots to FormMerger, which settles an object's header, then its properties,
 * then its children, recursing where both sides still have a child. The user's tree gives the
 * order and the bytes to start from, and what only the generator has is inserted among them.
 * Conflicts gather in the merger during the walk, while delta_ follows the depth of the object
 * being merged.
 */
#include "generate/FormMerge.h"

#include "generate/ConflictMarkers.h"
#include "generate/FormTree.h"
#include "generate/OrderedMerge.h"

namespace scribant {

namespace {

// What the IDE writes of its own when it saves a form: a re-saved object
// with these has not been changed by the user.
bool IsTheIdesOwn(std::string_view property)
{
    for (const std::string_view own : {"TabOrder", "TabStop", "ClientHeight", "ClientWidth", "LCLVersion",
                                       "OldCreateOrder", "PixelsPerInch", "TextHeight", "ParentColor", "ParentFont"})
        if (property == own) return true;
    return false;
}

// Whether the user changed an object the generator dropped. The IDE's
// re-save is no change: it leaves out values equal to the defaults and adds
// its own properties.
bool ChangedByTheUser(const FormObject& base, const FormObject& yours)
{
    // With equal counts here and a match by name for each child below, the two have the same
    // children; their order does not matter.
    if (base.key != yours.key || base.children.size() != yours.children.size()) return true;
    for (const auto& property : yours.properties) {
        const FormProperty* before = base.Property(property.name);
        // A property the base has counts as changed when its value differs, even one of the IDE's
        // own. One the base lacks counts unless it is on the list: a new "TabOrder = 3" is no
        // change, a new "Color = clRed" is.
        if (before ? before->value != property.value : !IsTheIdesOwn(property.name)) return true;
    }
    for (const auto& child : yours.children) {
        const FormObject* before = base.Child(child.name);
        if (!before || ChangedByTheUser(*before, child)) return true;
    }
    return false;
}

bool HasBlankAtLineEnd(std::string_view text, std::string_view lineBreak)
{
    return text.find(" " + std::string(lineBreak)) != std::string_view::npos;
}

// Meant for header lines, which hold at least one word, so a non-blank is found.
int IndentOf(std::string_view line) { return static_cast<int>(line.find_first_not_of(' ')); }

template <typename Entry>
std::vector<std::string_view> NamesOf(const std::vector<Entry>& entries)
{
    std::vector<std::string_view> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
}

// Does one merge: conflicts and delta_ carry state from call to call, and label_ only views the
// caller's text, which must outlive the merger.
class FormMerger {
public:
    // The generator's lines keep their blanks after the values unless the
    // IDE dropped those of the base.
    FormMerger(std::string_view base, std::string_view yours, std::string_view label)
        : label_(label), lineBreak_(LineBreakOf(yours)),
          keepBlanks_(!HasBlankAtLineEnd(base, lineBreak_) || HasBlankAtLineEnd(yours, lineBreak_))
    {
    }

    std::string Object(const FormObject* base, const FormObject& yours, const FormObject& theirs)
    {
        // The generator changed nothing in this whole subtree, so the user's bytes stand, edits
        // and deletions included, with no walk below.
        if (base && SameObject(*base, theirs)) return yours.Text();
        const int outerDelta = delta_;
        // With the user's header indented by 4 and the generator's by 2, delta_ is 2. It is set
        // before the header is merged because Theirs reads it, and restored at the end because the
        // parent still has siblings to place.
        delta_ = IndentOf(yours.header) - IndentOf(theirs.header);
        std::string text = Header(base, yours, theirs);
        text += Joined(Properties(base, yours, theirs));
        text += Joined(Children(base, yours, theirs));
        text += yours.footer;
        delta_ = outerDelta;
        return text;
    }

    std::vector<std::string> conflicts;

private:
    std::string Header(const FormObject* base, const FormObject& yours, const FormObject& theirs)
    {
        // Without a base, both sides added an object of this name; taking the generator's key as
        // the base makes the next test keep the user's header without a conflict.
        const std::string& baseKey = base ? base->key : theirs.key;
        if (yours.key == theirs.key || theirs.key == baseKey) return yours.header;
        if (yours.key == baseKey) return Theirs(theirs.header);
        return Conflict(yours.name, yours.header, Theirs(theirs.header));
    }

    std::vector<Piece> Properties(const FormObject* base, const FormObject& yours, const FormObject& theirs)
    {
        std::vector<Piece> pieces;
        const auto in = [](const FormObject* object, std::string_view name) {
            return object ? object->Property(name) : nullptr;
        };
        // First what the user's file has, in its order; the second loop adds only what is left, so
        // no property is settled twice.
        for (const auto& property : yours.properties)
            pieces.push_back({property.name, Property(yours.name, in(base, property.name), &property,
                                                      theirs.Property(property.name))});
        const std::vector<std::string_view> order = NamesOf(theirs.properties);
        for (size_t i = 0; i < theirs.properties.size(); ++i) {
            const FormProperty& property = theirs.properties[i];
            if (yours.Property(property.name)) continue;
            std::string text = Property(yours.name, in(base, property.name), nullptr, &property);
            // Empty text means the user removed the property and the generator left it as it was,
            // so it stays out.
            if (!text.empty()) InsertAfterPredecessor(pieces, order, i, {property.name, std::move(text)});
        }
        return pieces;
    }

    // A property by the three values it has (a null one is absent there).
    std::string Property(std::string_view object, const FormProperty* base, const FormProperty* yours,
                         const FormProperty* theirs)
    {
        // Two absent properties are the same, an absent and a present one are not. Values are
        // compared, not text, so indentation alone makes no difference.
        const auto same = [](const FormProperty* a, const FormProperty* b) {
            return a == b || (a && b && a->value == b->value);
        };
        const auto text = [](const FormProperty* property) { return property ? property->text : std::string(); };
        // Base 1, yours 2, generated 1 keeps the user's 2; base 1 with 2 on both sides also keeps
        // the user's line and is no conflict.
        if (same(yours, theirs) || same(theirs, base)) return text(yours);
        // Base 1, yours 1, generated 3 takes the 3; if the generator dropped the property, it
        // goes.
        if (same(yours, base)) return theirs ? Theirs(theirs->text) : std::string();
        // One of the two is present here, since two absent ones were the same above.
        const std::string_view name = yours ? yours->name : theirs->name;
        return Conflict(std::string(object) + "." + std::string(name), text(yours),
                        theirs ? Theirs(theirs->text) : std::string());
    }

    // Works as Properties does, but a child the generator alone has can be a new one or one the
    // user deleted; Child tells them apart by the base.
    std::vector<Piece> Children(const FormObject* base, const FormObject& yours, const FormObject& theirs)
    {
        std::vector<Piece> pieces;
        const auto in = [](const FormObject* object, std::string_view name) {
            return object ? object->Child(name) : nullptr;
        };
        for (const auto& child : yours.children)
            pieces.push_back({child.name, Child(in(base, child.name), &child, theirs.Child(child.name))});
        const std::vector<std::string_view> order = NamesOf(theirs.children);
        for (size_t i = 0; i < theirs.children.size(); ++i) {
            const FormObject& child = theirs.children[i];
            if (yours.Child(child.name)) continue;
            std::string text = Child(in(base, child.name), nullptr, &child);
            if (!text.empty()) InsertAfterPredecessor(pieces, order, i, {child.name, std::move(text)});
        }
        return pieces;
    }

    // A child object by the three versions it has (a null one is absent there).
    std::string Child(const FormObject* base, const FormObject* yours, const FormObject* theirs)
    {
        // The base may be null here, when both sides added the name; properties that differ
        // between them then become conflicts.
        if (yours && theirs) return Object(base, *yours, *theirs);
        if (yours) {  // the generator has it no more, or never had it
            // Not in the base, so the user added it.
            if (!base) return yours->Text();
            // The generator dropped it: an untouched object goes, a changed one is set against an
            // empty generated side.
            return ChangedByTheUser(*base, *yours) ? Conflict(yours->name, yours->Text(), {}) : std::string();
        }
        // New from the generator. It is indented by the parent's delta_, which is still in force
        // while the children are merged.
        if (!base) return Theirs(theirs->Text());
        // The user deleted it: it stays deleted if the generator left it unchanged, otherwise its
        // new version is set against an empty side.
        return SameObject(*base, *theirs) ? std::string() : Conflict(theirs->name, {}, Theirs(theirs->Text()));
    }

    std::string Conflict(std::string name, std::string_view yours, std::string_view theirs)
    {
        conflicts.push_back(std::move(name));
        return ConflictText(yours, theirs, label_, lineBreak_);
    }

    // The generator's lines as the user's file writes them: at the depth the
    // object has there, and without blanks after the values when the IDE
    // dropped them.
    std::string Theirs(std::string_view lines) const
    {
        std::string text;
        for (size_t at = 0; at < lines.size();) {
            const size_t end = std::min(lines.find('\n', at), lines.size());
            std::string_view line = lines.substr(at, end - at);
            // The CR comes off first because the blanks to drop stand before it; it is put back
            // with the LF below.
            const bool cr = !line.empty() && line.back() == '\r';
            if (cr) line.remove_suffix(1);
            if (!keepBlanks_)
                while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            if (delta_ > 0) text.append(static_cast<size_t>(delta_), ' ');
            if (delta_ < 0) line.remove_prefix(std::min(line.find_first_not_of(' '), static_cast<size_t>(-delta_)));
            text += line;
            // A last line without a break gets none added.
            if (end < lines.size()) text += cr ? "\r\n" : "\n";
            at = end + 1;
        }
        return text;
    }

    std::string_view label_;
    // Declared before keepBlanks_, whose initialiser reads it: members are initialised in the
    // order they are declared.
    std::string_view lineBreak_;
    // False only when the base has blanks at line ends and the user's file has none.
    bool keepBlanks_;
    int delta_ = 0;  // how much deeper the user's file has the object being merged
};

}  // namespace

std::optional<StructuralMerge> MergeForms(std::string_view base, std::string_view yours, std::string_view generated,
                                          std::string_view label)
{
    // One text that does not parse gives up the whole structural merge, and MergeFile then merges
    // by lines.
    const auto baseTree = ParseFormTree(base), yourTree = ParseFormTree(yours), theirTree = ParseFormTree(generated);
    if (!baseTree || !yourTree || !theirTree) return std::nullopt;
    FormMerger merger(base, yours, label);
    // What surrounds the root object comes from the user's file alone. The walk has to finish
    // before the next statement takes the conflicts it collected.
    std::string text = yourTree->before + merger.Object(&baseTree->root, yourTree->root, theirTree->root) + yourTree->after;
    return StructuralMerge{std::move(text), std::move(merger.conflicts)};
}

}  // namespace scribant

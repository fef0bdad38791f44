/*
 * Parses a form file's text into the form's own properties and its direct children, gives each
 * label, edit and button a box in form coordinates, and tests those boxes against the client area
 * and then against each other. ParseForm feeds BoxOf and ClientArea, which take their measurements
 * from the output profile rather than trusting the file's numbers alone. Both tests append to one
 * stream, so an empty result means neither found anything.
 */
#include "tests/support/FormLayoutCheck.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "core/CodePage.h"
#include "fragments/ControlGeometry.h"
#include "tests/support/DfmString.h"

namespace scribant::testing {

namespace {

struct Control {
    std::string name, type;
    std::map<std::string, std::string> properties;
};

struct Form {
    std::map<std::string, std::string> properties;
    std::vector<Control> children;
};

// "    Left = 80 " -> {"Left", "80"}; nothing for other lines.
bool Property(const std::string& line, size_t indent, std::string& name, std::string& value)
{
    // Exactly `indent` spaces must lead the line: a further space means a deeper object's
    // property, so a grandchild's "      Left = 8" is not taken for its parent's.
    if (line.size() <= indent || line.compare(0, indent, std::string(indent, ' ')) != 0 || line[indent] == ' ')
        return false;
    const size_t equals = line.find(" = ", indent);
    if (equals == std::string::npos) return false;
    name = line.substr(indent, equals - indent);
    value = line.substr(equals + 3);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.pop_back();
    return true;
}

Form ParseForm(const std::string& text)
{
    Form form;
    std::istringstream lines(text);
    std::string line, name, value;
    // The first line opens the form object itself and is dropped; its properties follow at indent
    // 2.
    std::getline(lines, line);
    Control* child = nullptr;
    while (std::getline(lines, line)) {
        if (line.starts_with("  object ")) {
            const size_t colon = line.find(':');
            std::string type = line.substr(colon + 2);
            while (!type.empty() && (type.back() == ' ' || type.back() == '\r')) type.pop_back();
            form.children.push_back({line.substr(9, colon - 9), type, {}});
            // A later push_back may move the vector's elements, so the pointer is taken anew for
            // each child and not used across an insertion.
            child = &form.children.back();
        } else if (line.starts_with("  end")) {
            child = nullptr;
        } else if (child && Property(line, 4, name, value)) {
            child->properties[name] = value;
        } else if (!child && Property(line, 2, name, value)) {
            form.properties[name] = value;
        }
    }
    return form;
}

int Number(const std::map<std::string, std::string>& properties, const std::string& name)
{
    const auto found = properties.find(name);
    // A property the file leaves out counts as 0; a value that does not start with a number makes
    // std::stoi throw.
    return found == properties.end() ? 0 : std::stoi(found->second);
}

std::string Caption(const Control& control)
{
    const auto found = control.properties.find("Caption");
    if (found == control.properties.end()) return {};
    const auto units = ParseDfmString(found->second);
    // Text that is not one well-formed string value is measured as it stands in the file, quotes
    // and codes included.
    return units ? Utf16ToCodePage(*units) : found->second;
}

// The box a control takes on the running form; empty for what is no control.
ControlBox BoxOf(const Control& c, OutputProfile profile)
{
    const ControlMetrics& metrics = MetricsOf(profile);
    ControlBox box{Number(c.properties, "Left"), Number(c.properties, "Top"), Number(c.properties, "Width"),
                   Number(c.properties, "Height")};
    if (c.type == "TLabel") {
        // The caption can only widen the label: a stored Width of 40 with a caption measuring 65
        // gives 65, while a stored 90 stays 90.
        box.width = std::max(box.width, CaptionWidth(Caption(c), profile));
        box.height = metrics.labelHeight;
    } else if (c.type == "TEdit") {
        box.height = metrics.editHeight;
    } else if (c.type != "TButton") {
        return {};
    }
    return box;
}

// The client area: ClientWidth and ClientHeight where the form has them,
// else its Width and Height less a VCL window's frame and title bar.
ControlBox ClientArea(const Form& form, OutputProfile profile)
{
    const bool vcl = profile == OutputProfile::Delphi7;
    const auto& p = form.properties;
    // Each dimension falls back on its own. With the Delphi7 profile, Width 400 and Height 300
    // give a client area of 392 x 266; other profiles subtract nothing.
    const int width = p.contains("ClientWidth") ? Number(p, "ClientWidth") : Number(p, "Width") - (vcl ? 8 : 0);
    const int height = p.contains("ClientHeight") ? Number(p, "ClientHeight") : Number(p, "Height") - (vcl ? 34 : 0);
    return {0, 0, width, height};
}

}  // namespace

std::string FormLayoutFaults(const std::string& text, OutputProfile profile)
{
    const Form form = ParseForm(text);
    const ControlBox client = ClientArea(form, profile);
    // The pointers refer into `form.children`, so `form` must stay unchanged and alive while this
    // list is used.
    std::vector<std::pair<const Control*, ControlBox>> controls;
    for (const Control& child : form.children)
        if (const ControlBox box = BoxOf(child, profile); !box.Empty()) controls.emplace_back(&child, box);
    std::ostringstream faults;
    // Touching the client area's edge is allowed: a right edge of 392 fits a width of 392, 393
    // does not.
    for (const auto& [control, box] : controls)
        if (box.left < 0 || box.top < 0 || box.Right() > client.width || box.Bottom() > client.height)
            faults << control->name << " (" << box.left << ", " << box.top << ", " << box.width << " x " << box.height
                   << ") lies outside the client area " << client.width << " x " << client.height << "\n";
    // Sorted by left edge, a control can only overlap those that start
    // before its right edge.
    std::sort(controls.begin(), controls.end(), [](const auto& a, const auto& b) { return a.second.left < b.second.left; });
    // The inner loop ends at the first control starting at or beyond this one's right edge, which
    // is sound only while the list stays sorted by left edge.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size() && controls[j].second.left < controls[i].second.Right(); ++j)
            if (controls[i].second.Overlaps(controls[j].second))
                faults << controls[i].first->name << " overlaps " << controls[j].first->name << "\n";
    return faults.str();
}

}  // namespace scribant::testing

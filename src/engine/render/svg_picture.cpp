/*
 * Finds the size of an SVG with a small scan of its root tag, and leaves the real parsing to
 * librsvg at painting time. Width and height count only as a pair; otherwise the last two numbers
 * of a four-number viewBox are used.
 */
#include "engine/render/svg_picture.h"

#include "engine/render/owned.h"
#include "runtime/exception.h"

#include <librsvg/rsvg.h>

#include <charconv>

namespace Tumbletile
{

namespace
{

/// The numbers that an attribute of the tag starts with; none when it is absent or a percentage.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute)
{
    std::size_t start = tag.find(attribute + "=");
    // Skips longer names that end the same way, such as stroke-width for width. The tag starts
    // with "<svg" or is empty, so a match has a character before it.
    while (start != std::string_view::npos && !g_ascii_isspace(tag[start - 1]))
        start = tag.find(attribute + "=", start + 1);
    if (start == std::string_view::npos)
        return {};

    // Steps over the equals sign and the opening quote.
    std::string_view rest = tag.substr(std::min(start + attribute.size() + 2, tag.size()));
    std::vector<float> numbers;
    while (true)
    {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // Reading ends at the first thing that is no number: "24px" gives 24, while "100%" gives
        // nothing, which lets SizeOf turn to the viewBox.
        if (error != std::errc{})
            return rest.starts_with('%') ? std::vector<float>{} : numbers;
        numbers.push_back(number);
        rest.remove_prefix(end - rest.data());
    }
}

Vector2 SizeOf(std::string_view svg)
{
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));

    Vector2 size;
    const std::vector<float> width = NumbersOf(root, "width");
    const std::vector<float> height = NumbersOf(root, "height");
    if (!width.empty() && !height.empty())
        size = {width[0], height[0]};
    else if (const std::vector<float> viewBox = NumbersOf(root, "viewBox"); viewBox.size() == 4)
        size = {viewBox[2], viewBox[3]};
    // Written as a negation so that NaN, which from_chars accepts, is refused too.
    if (!(size.x > 0 && size.y > 0))
        throw FormatException("The SVG has no size: " + std::string(root));
    return size;
}

}

// The base is initialised before the member, so SizeOf reads the text before it is moved away.
SvgPicture::SvgPicture(std::string svg) : Picture(SizeOf(svg)), _svg(std::move(svg)) {}

void SvgPicture::PaintTo(cairo_t* canvas) const
{
    GError* failure = nullptr;
    const auto document = Own<g_object_unref>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(_svg.data()), _svg.size(), &failure));
    const RsvgRectangle viewport = {0, 0, Size().x, Size().y};
    // Rendering is skipped when parsing failed, so failure holds at most one error from either
    // step, and it is freed after its message is copied.
    if (document)
        rsvg_handle_render_document(document.get(), canvas, &viewport, &failure);
    if (const auto error = Own<g_error_free>(failure))
        throw FormatException(std::string("Cannot draw an SVG: ") + error->message);
}

}

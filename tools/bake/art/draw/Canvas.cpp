/*
 * Wraps cairo in a chainable drawing interface: path methods add to the current path, and fill,
 * stroke or clip uses it up. Brushes carry the colour or gradient, and the canvas owns the image
 * surface and the context that draws on it. Transformations and clips stay in force for the calls
 * that follow, so methods that need one only for themselves open a Scope first. Angles are in
 * radians, and y grows downwards.
 */
#include "art/draw/Canvas.h"

#include <stdexcept>

namespace art {

// A plain colour passes an empty list on, as colour stops belong to gradients only.
Brush::Brush(Color color) : Brush(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

// Takes over the pattern and destroys it with cairo's own function. The stops are spread evenly:
// three colours sit at 0, 0.5 and 1. The lower limit of 1 keeps a single colour from dividing 0 by
// 0, and the size becomes a double first so that an empty list does not wrap around.
Brush::Brush(cairo_pattern_t* pattern, const std::vector<Color>& colors) : _pattern(pattern, cairo_pattern_destroy) {
    const double steps = std::max(1.0, static_cast<double>(colors.size()) - 1);
    double index = 0;
    for (const Color& c : colors) cairo_pattern_add_color_stop_rgba(pattern, index++ / steps, c.r, c.g, c.b, c.a);
}

Brush Brush::linear(Point from, Point to, const std::vector<Color>& colors) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colors};
}

Brush Brush::vertical(Box box, const std::vector<Color>& colors) {
    return linear(box.at(0, 0), box.at(0, 1), colors);
}

Brush Brush::horizontal(Box box, const std::vector<Color>& colors) {
    return linear(box.at(0, 0), box.at(1, 0), colors);
}

Brush Brush::radial(Point center, double radius, const std::vector<Color>& colors) {
    // With a radius of 0 both circles would coincide and leave no room for a gradient, hence the
    // small minimum.
    return {cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, std::max(radius, 0.01)), colors};
}

Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      _context(cairo_create(_surface.get()), cairo_destroy) {
    // Cairo reports failure through a status, not a null pointer. A surface that could not be made
    // passes its error on to the context, so this one check covers both.
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("no picture can have that size");
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

// Gives a view into the surface's own memory, valid only while the surface lives. The flush
// finishes pending drawing first. Colours are premultiplied by alpha, as ARGB32 stores them, and
// rows of four-byte pixels have no padding, so width times height covers the picture.
std::span<std::uint32_t> Canvas::pixels() const {
    cairo_surface_flush(_surface.get());
    cairo_surface_mark_dirty(_surface.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_surface.get())),
            static_cast<std::size_t>(_width) * _height};
}

Canvas& Canvas::move(Point to) {
    cairo_move_to(context(), to.x, to.y);
    return *this;
}

Canvas& Canvas::line(Point to) {
    cairo_line_to(context(), to.x, to.y);
    return *this;
}

Canvas& Canvas::curve(Point control, Point to) {
    Point from;
    cairo_get_current_point(context(), &from.x, &from.y);
    // Turns a curve with one control point into cairo's form with two, each two thirds of the way
    // from an end to the control. From (0,0) over (3,3) to (6,0), they become (2,2) and (4,2).
    return curve(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Canvas& Canvas::curve(Point first, Point second, Point to) {
    cairo_curve_to(context(), first.x, first.y, second.x, second.y, to.x, to.y);
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& corners) {
    // Drops the current point, so the first line only moves there and no edge joins an earlier
    // shape.
    cairo_new_sub_path(context());
    for (const Point corner : corners) line(corner);
    return close();
}

// Uses the corners as control points and passes through the middle of each side, which makes the
// joins smooth. It starts between the last corner and the first, where the wrapped index also ends
// it. The list must not be empty.
Canvas& Canvas::blob(const std::vector<Point>& corners) {
    move((corners.back() + corners.front()) * 0.5);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        curve(corners[i], (corners[i] + corners[(i + 1) % corners.size()]) * 0.5);
    }
    return close();
}

Canvas& Canvas::rect(Box box, double radius) {
    // The inner maximum keeps the upper limit from falling below 0, as clamp requires its limits
    // in order.
    const double r = std::clamp(radius, 0.0, std::max(0.0, box.side() / 2));
    const Box centers = box.inset(r);
    cairo_new_sub_path(context());
    // Only the four corners are drawn; cairo joins each arc to the previous one with a straight
    // line, which makes the sides.
    arc(centers.at(1, 0), r, -PI / 2, 0).arc(centers.at(1, 1), r, 0, PI / 2);
    return arc(centers.at(0, 1), r, PI / 2, PI).arc(centers.at(0, 0), r, PI, 1.5 * PI).close();
}

Canvas& Canvas::circle(Point center, double radius) {
    cairo_new_sub_path(context());
    return arc(center, radius, 0, TURN).close();
}

Canvas& Canvas::ellipse(Point center, double radiusX, double radiusY) {
    const Scope scope(*this);
    // Scales a unit circle. Cairo stores path points already transformed, so the shape stays as it
    // is when the matrix changes afterwards, and a later stroke is not stretched with it.
    return translate(center).scale(radiusX, radiusY).circle({}, 1);
}

Canvas& Canvas::arc(Point center, double radius, double from, double to) {
    (to < from ? cairo_arc_negative : cairo_arc)(context(), center.x, center.y, radius, from, to);
    return *this;
}

Canvas& Canvas::star(Point center, double outer, double inner, int points, double angle) {
    cairo_new_sub_path(context());
    // Even corners lie on the outer radius, odd ones on the inner. Five points give ten corners 36
    // degrees apart, and with an angle of 0 the first points straight up.
    for (int i = 0; i < 2 * points; ++i) line(center + polar(angle - PI / 2 + i * PI / points, i % 2 ? inner : outer));
    return close();
}

Canvas& Canvas::fill(const Brush& brush) {
    cairo_set_source(context(), brush.pattern());
    cairo_fill(context());
    return *this;
}

Canvas& Canvas::stroke(const Brush& brush, double width) {
    cairo_set_source(context(), brush.pattern());
    cairo_set_line_width(context(), std::max(width, 0.0));
    cairo_stroke(context());
    return *this;
}

// Strokes at twice the width and then fills the same path over the inner half. A width of 3 draws
// 6 and leaves 3 visible outside the shape.
Canvas& Canvas::outlined(const Brush& brush, Color contour, double width) {
    cairo_set_source_rgba(context(), contour.r, contour.g, contour.b, contour.a);
    cairo_set_line_width(context(), 2 * width);
    cairo_stroke_preserve(context());
    return fill(brush);
}

Canvas& Canvas::clip() {
    // The new clip is intersected with the present one, so repeated calls can only narrow the
    // area.
    cairo_clip(context());
    return *this;
}

Canvas& Canvas::glow(Point center, double radius, Color color) {
    return circle(center, radius)
        .fill(Brush::radial(center, radius,
                            {color, color.alpha(0.72), color.alpha(0.36), color.alpha(0.11), color.alpha(0)}));
}

Canvas& Canvas::draw(const Canvas& source, Point at, double alpha) {
    const Scope scope(*this);
    cairo_set_source_surface(context(), source._surface.get(), at.x, at.y);
    cairo_paint_with_alpha(context(), alpha);
    return *this;
}

Canvas& Canvas::draw(const Canvas& source, Box into) {
    const Scope scope(*this);
    // Afterwards one unit is one source pixel, so the source's own size fills the box: 100 pixels
    // into a width of 50 gives a factor of 0.5.
    translate(into.at(0, 0)).scale(into.w / source.width(), into.h / source.height());
    cairo_set_source_surface(context(), source._surface.get(), 0, 0);
    // Repeats the edge pixels outwards, so that smoothing at the border does not mix in
    // transparency. It applies to the source just set and must come after it.
    cairo_pattern_set_extend(cairo_get_source(context()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context(), 0, 0, source.width(), source.height());
    cairo_fill(context());
    return *this;
}

Canvas& Canvas::translate(Point by) {
    cairo_translate(context(), by.x, by.y);
    return *this;
}

Canvas& Canvas::scale(double x, double y) {
    // A factor of 0 would put cairo into its error state for good.
    const auto nonZero = [](double factor) { return std::abs(factor) < 1e-3 ? 1e-3 : factor; };
    // Values closer to 0 than 0.001 become 0.001, small negative ones included. Larger negative
    // factors pass through and mirror the drawing.
    cairo_scale(context(), nonZero(x), nonZero(y));
    return *this;
}

Canvas& Canvas::rotate(double angle) {
    cairo_rotate(context(), angle);
    return *this;
}

}  // namespace art

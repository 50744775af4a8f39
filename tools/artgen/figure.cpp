/*
 * Turns a pose, given as joint angles, and an outfit, given as sizes, colours and options, into a
 * painted figure. Measure works out the joints from the hip outwards, and the painters of the
 * separate parts read them from a shared Body and lay down flat shapes with Cairo. DrawFigure
 * fixes the back-to-front order, since later shapes simply cover earlier ones. Locate and
 * WeaponPoints repeat the same measurement, so a caller can place extra pieces on the joints that
 * were drawn. Figures face right; FaceLeft mirrors the canvas for those that should not.
 */
#include "figure.h"

#include <cmath>

namespace {

struct Pt {
    double x, y;
};

// Angles run in degrees from straight down towards the front. With y growing downwards, 0 gives
// (0, 1), 90 gives (1, 0), 180 points up and -90 points behind. Limb, ribbon and blade angles all
// use this scale, unlike Cairo's arcs, which count from the x axis.
Pt Dir(double degrees) {
    return Pt{std::sin(Rad(degrees)), std::cos(Rad(degrees))};
}
Pt Add(Pt a, Pt b, double k = 1) {
    return Pt{a.x + b.x * k, a.y + b.y * k};
}

// Everything the parts of one figure share.
struct Body {
    // Pose and outfit are held by reference, so a Body must not outlive the arguments given to
    // Measure; here it is a local of the function that asked for it.
    const Pose& p;
    const Outfit& o;
    double s;
    Pt hip, shoulder, neck, head;
    Pt up, front;  // along the spine, and across it towards the front
    // The suffix _n marks the near limb, painted in full colour over the torso, and _f the far
    // one, painted behind it in muted colour.
    Pt elbow_n, wrist_n, elbow_f, wrist_f;
    Pt knee_n, ankle_n, knee_f, ankle_f;
    double head_r;
};

// Both arms start at the one shoulder point and both legs at the hip. Each angle is absolute, not
// relative to the segment before it, so changing ua_n moves the forearm without turning it. For an
// upright figure of size 2 with its hip at y = 100, the neck lands at 100 - 34 = 66 and the ankle
// of a straight leg at 100 + 27 + 26 = 153.
Body Measure(const Pose& p, const Outfit& o) {
    // The reference members have to be bound at creation, so the values are listed in the order of
    // Body's fields; a field added there needs its place here too.
    Body b{p, o, o.size, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 0};
    const double s = o.size;
    b.hip = Pt{p.x, p.y};
    // A positive lean tips the figure forwards: 10 degrees gives about (0.17, -0.98).
    b.up = Dir(180 - p.lean);
    // A quarter turn of the spine direction: upright, (0, -1) becomes (1, 0), which is what makes
    // the figure face right.
    b.front = Pt{-b.up.y, b.up.x};
    b.neck = Add(b.hip, b.up, 17 * s);
    b.shoulder = Add(b.hip, b.up, 15 * s);
    b.head_r = 7.2 * s * o.head_scale;
    // The head's tilt adds to the lean. Stopping at 0.95 of the radius keeps the neck point just
    // inside the head, so no gap opens between them.
    b.head = Add(b.neck, Dir(180 - p.lean - p.head), b.head_r * 0.95);
    const double arm = 10 * s, fore = 9.5 * s, thigh = 13.5 * s, shin = 13 * s;
    b.elbow_n = Add(b.shoulder, Dir(p.ua_n), arm);
    b.wrist_n = Add(b.elbow_n, Dir(p.fa_n), fore);
    b.elbow_f = Add(b.shoulder, Dir(p.ua_f), arm);
    b.wrist_f = Add(b.elbow_f, Dir(p.fa_f), fore);
    b.knee_n = Add(b.hip, Dir(p.th_n), thigh);
    b.ankle_n = Add(b.knee_n, Dir(p.sh_n), shin);
    b.knee_f = Add(b.hip, Dir(p.th_f), thigh);
    b.ankle_f = Add(b.knee_f, Dir(p.sh_f), shin);
    return b;
}

Colour Far(Colour c) {
    return Mix(c, Darker(c, 0.7), 0.45);
}

// A soft highlight running along a limb on one side, where the light comes from.
void Sheen(cairo_t* cr, double ax, double ay, double bx, double by, double w, Colour c) {
    const double dx = bx - ax, dy = by - ay;
    const double len = std::sqrt(dx * dx + dy * dy);
    // A limb of no length has no direction, and the divisions below would be by zero.
    if (len < 1e-6) return;
    double ox = -dy / len * w, oy = dx / len * w;
    // Of the two normals, take the one pointing up the canvas, so the light stays on the upper
    // side whichever way the limb runs. A vertical limb has oy at 0 and is not flipped; drawn
    // downwards, it gets its sheen on the left.
    if (oy > 0) {
        ox = -ox;
        oy = -oy;
    }
    cairo_move_to(cr, ax + dx * 0.15 + ox, ay + dy * 0.15 + oy);
    cairo_line_to(cr, ax + dx * 0.8 + ox, ay + dy * 0.8 + oy);
    cairo_set_line_width(cr, w);
    SetColour(cr, WithAlpha(Lighter(c, 0.4), 0.55));
    cairo_stroke(cr);
}

// A ribbon that trails from `start` along `angle`, rippling; used for hair, scarves and capes.
void PathRibbon(cairo_t* cr, Pt start, double angle, double length, double w0, double w1, double wave,
                double phase) {
    constexpr int kSteps = 10;
    Pt left[kSteps + 1], right[kSteps + 1];
    Pt pos = start;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // The bend is in degrees and the phase in radians. Multiplying by t leaves the root
        // pointing exactly along the given angle and lets the ripple grow towards the tip; a wave
        // of 0 gives a straight taper.
        const double bend = wave * std::sin(phase + t * 5.0) * t;
        const Pt d = Dir(angle + bend);
        const Pt n{-d.y, d.x};
        const double w = w0 + (w1 - w0) * t;
        left[i] = Add(pos, n, w * 0.5);
        right[i] = Add(pos, n, -w * 0.5);
        // Moving on after both edge points are stored puts the first pair at the start and the
        // last pair after ten steps, at the full length.
        pos = Add(pos, d, length / kSteps);
    }
    cairo_new_sub_path(cr);
    // Going out along one edge and back along the other gives a single closed outline. Only the
    // path is built here; the caller fills it.
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
}

void DrawWings(cairo_t* cr, const Body& b, bool far) {
    const double s = b.s;
    const Pt root = Add(Add(b.shoulder, b.up, -2 * s), b.front, -3 * s);
    // Feathers fan from just behind the shoulders, up and back; the beat swings the whole fan.
    const Colour c = far ? Far(b.o.wing) : b.o.wing;
    for (int i = 0; i < 4; ++i) {
        // With no beat or lean, the near feathers point at 198, 220, 242 and 264 degrees, from
        // steeply up and back to almost level behind. A beat of 1 turns the fan 25 degrees further
        // back and down, the far wing sits 10 degrees on so that it shows past the near one, and
        // subtracting the lean keeps the fan fixed to the spine.
        const double a = 198 + i * 22 + b.p.wing_beat * 25 + (far ? 10 : 0) - b.p.lean;
        const double len = (38 - i * 5) * s;
        PathRibbon(cr, root, a, len, 8.5 * s, 2.5 * s, 0, 0);
        // Each feather is shorter and whiter than the one before and is painted over it, which
        // keeps them apart where they overlap at the root.
        FillOutline(cr, Mix(c, Hex(0xffffff), 0.15 * i), Darker(c, 0.5), 1.3);
    }
}

void DrawCape(cairo_t* cr, const Body& b) {
    const double s = b.s;
    // The cape widens towards its hem and follows only half of the flow angle; the extra -5 lets
    // it hang slightly behind the figure even when flow is 0.
    PathRibbon(cr, Add(b.shoulder, b.front, -2 * s), b.p.flow * 0.5 - 5, 30 * s, 9 * s, 15 * s, 14,
               b.p.flow_wave);
    FillAuto(cr, Far(b.o.scarf));
}

void DrawHairBack(cairo_t* cr, const Body& b) {
    const double s = b.s;
    const double r = b.head_r;
    // Only the ponytail and long hair have a part behind the body. The other styles draw nothing
    // here and get all their hair, if any, in DrawHead.
    if (b.o.hair_style == HAIR_PONYTAIL) {
        const Pt root = Add(Add(b.head, b.up, r * 0.55), b.front, -r * 0.75);
        PathRibbon(cr, root, b.p.flow, 24 * s, 4.2 * s, 0.8 * s, 22, b.p.flow_wave);
        FillAuto(cr, b.o.hair, 1.4);
        // The tie is painted after the ribbon so that it hides the blunt end where the hair
        // starts.
        PathEllipse(cr, root.x, root.y, 2.2 * s, 2.2 * s);
        FillAuto(cr, b.o.scarf, 1.0);
    } else if (b.o.hair_style == HAIR_LONG) {
        const Pt root = Add(b.head, b.front, -r * 0.35);
        PathRibbon(cr, root, b.p.flow * 0.55 - 10, 27 * s, 13 * s, 5 * s, 16, b.p.flow_wave);
        FillAuto(cr, Far(b.o.hair), 1.4);
    }
}

void DrawScarfTail(cairo_t* cr, const Body& b) {
    if (!b.o.has_scarf) return;
    const double s = b.s;
    const Pt root = Add(b.neck, b.front, -2 * s);
    // The shift in phase keeps the scarf from rippling in step with the hair, which shares the
    // same flow_wave.
    PathRibbon(cr, root, b.p.flow + 8, 20 * s, 3.6 * s, 2.2 * s, 28, b.p.flow_wave + 1.3);
    FillAuto(cr, Far(b.o.scarf), 1.3);
}

void DrawArm(cairo_t* cr, const Body& b, bool near) {
    // Bulk thickens limbs at a quarter of its rate and leaves their length alone, since the joints
    // come from Measure. A bulk of 2 gives a factor of 1.25, while DrawTorso applies the full 2.
    const double s = b.s * (0.75 + 0.25 * b.o.bulk);
    const Pt e = near ? b.elbow_n : b.elbow_f;
    const Pt w = near ? b.wrist_n : b.wrist_f;
    const Colour sleeve = near ? b.o.coat : Far(b.o.coat);
    PathCapsule(cr, b.shoulder.x, b.shoulder.y, e.x, e.y, 2.7 * s, 2.2 * s);
    FillAuto(cr, sleeve);
    PathCapsule(cr, e.x, e.y, w.x, w.y, 2.2 * s, 1.8 * s);
    FillAuto(cr, sleeve);
    Sheen(cr, b.shoulder.x, b.shoulder.y, e.x, e.y, 0.8 * s, sleeve);
    // Cuff and hand.
    PathEllipse(cr, w.x, w.y, 2.3 * s, 2.3 * s);
    FillAuto(cr, near ? b.o.skin : Far(b.o.skin), 1.2);
    if (b.o.armour) {
        // The shoulder plate sits 30% of the way down the upper arm, turned to lie along it, and
        // comes last so that it covers the sleeve.
        const double px = b.shoulder.x + (e.x - b.shoulder.x) * 0.3,
                     py = b.shoulder.y + (e.y - b.shoulder.y) * 0.3;
        PathEllipse(cr, px, py, 4.2 * s, 3.4 * s, std::atan2(e.y - b.shoulder.y, e.x - b.shoulder.x));
        FillAuto(cr, near ? b.o.trim : Far(b.o.trim));
    }
}

void DrawLeg(cairo_t* cr, const Body& b, bool near) {
    const double s = b.s * (0.75 + 0.25 * b.o.bulk);
    const Pt k = near ? b.knee_n : b.knee_f;
    const Pt a = near ? b.ankle_n : b.ankle_f;
    const double shin_angle = near ? b.p.sh_n : b.p.sh_f;
    const Colour legs = near ? b.o.legs : Far(b.o.legs);
    const Colour boots = near ? b.o.boots : Far(b.o.boots);
    PathCapsule(cr, b.hip.x, b.hip.y, k.x, k.y, 3.4 * s, 2.6 * s);
    FillAuto(cr, legs);
    Sheen(cr, b.hip.x, b.hip.y, k.x, k.y, 1.0 * s, legs);
    const Pt mid{(k.x + a.x) / 2, (k.y + a.y) / 2};
    PathCapsule(cr, k.x, k.y, mid.x, mid.y, 2.6 * s, 2.4 * s);
    FillAuto(cr, legs);
    // The boot starts at 35% of the shin while the trouser leg ends at 50%, so the overlap hides
    // the join at any knee angle.
    const Pt boot_top{k.x + (a.x - k.x) * 0.35, k.y + (a.y - k.y) * 0.35};
    PathCapsule(cr, boot_top.x, boot_top.y, a.x, a.y, 2.7 * s, 2.3 * s);
    FillAuto(cr, boots);
    // The foot stands at a right angle to the shin, towards the front: a vertical shin, at 0
    // degrees, gives a toe direction of 90, straight ahead.
    const Pt toe = Add(a, Dir(shin_angle + 90), 5.2 * s);
    PathCapsule(cr, a.x, a.y, toe.x, toe.y + 0.6 * s, 2.4 * s, 1.8 * s);
    FillAuto(cr, boots);
    if (b.o.armour) {
        PathEllipse(cr, k.x, k.y, 3.4 * s, 3.0 * s);
        FillAuto(cr, near ? b.o.trim : Far(b.o.trim));
    }
}

// Stands in for both legs of a ghost. The front edge falls from l and the back edge from r, with a
// notch in the hem between them; the sway moves the hem while the waist stays fixed to the hip.
void DrawGhostRobe(cairo_t* cr, const Body& b) {
    const double s = b.s;
    const Pt l = Add(b.hip, b.front, 6 * s), r = Add(b.hip, b.front, -6 * s);
    const double sway = std::sin(b.p.flow_wave) * 3;
    cairo_new_path(cr);
    cairo_move_to(cr, l.x, l.y);
    cairo_curve_to(cr, l.x + 4 * s, l.y + 12 * s, l.x + 2 * s + sway, l.y + 22 * s, l.x - 2 * s + sway,
                   l.y + 30 * s);
    cairo_line_to(cr, l.x - 6 * s + sway, l.y + 26 * s);
    cairo_line_to(cr, r.x - 4 * s + sway, l.y + 31 * s);
    cairo_curve_to(cr, r.x - 6 * s, r.y + 20 * s, r.x - 5 * s, r.y + 10 * s, r.x, r.y);
    cairo_close_path(cr);
    // The fade reaches zero at 31 * s below the hip, the depth of the lowest hem point, so the
    // robe dissolves before its edge can show. The outline needs a matching gradient of its own,
    // or it would stay visible around the vanished cloth.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.hip.y, 0, b.hip.y + 31 * s);
    const Colour c = b.o.legs;
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to its source, so the pattern can be released as soon as
    // it has been used.
    cairo_pattern_destroy(g);
    const Colour line = Darker(c, 0.6);
    cairo_pattern_t* gl = cairo_pattern_create_linear(0, b.hip.y, 0, b.hip.y + 31 * s);
    cairo_pattern_add_color_stop_rgba(gl, 0, line.r, line.g, line.b, 1);
    cairo_pattern_add_color_stop_rgba(gl, 1, line.r, line.g, line.b, 0);
    cairo_set_source(cr, gl);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(gl);
}

void DrawTorso(cairo_t* cr, const Body& b) {
    const double s = b.s, k = b.o.bulk;
    // The coat tails go first, so the torso capsule covers their upper edge at the waist.
    if (b.o.coat_tails) {
        const Pt f = Add(b.hip, b.front, 4.5 * s * k), bk = Add(b.hip, b.front, -4.5 * s * k);
        const double tail = b.p.flow * 0.35 - 6;
        const Pt f2 = Add(f, Dir(tail * 0.4 + 12), 12 * s);
        const Pt b2 = Add(bk, Dir(tail - 8), 14 * s);
        cairo_new_path(cr);
        cairo_move_to(cr, f.x, f.y - 2 * s);
        cairo_line_to(cr, f2.x, f2.y);
        cairo_curve_to(cr, (f2.x + b2.x) / 2, (f2.y + b2.y) / 2 + 2 * s, (f2.x + b2.x) / 2,
                       (f2.y + b2.y) / 2 + 2 * s, b2.x, b2.y);
        cairo_line_to(cr, bk.x, bk.y - 2 * s);
        cairo_close_path(cr);
        FillAuto(cr, Darker(b.o.coat, 0.15));
    }
    PathCapsule(cr, b.hip.x, b.hip.y - 1 * s, b.shoulder.x, b.shoulder.y, 4.8 * s * k, 5.6 * s * k);
    FillAuto(cr, b.o.coat);
    // Light from the upper left falls on the back in these right-facing poses: a soft sheen.
    PathCapsule(cr, b.hip.x - b.front.x * 1.8 * s, b.hip.y - 3 * s, b.shoulder.x - b.front.x * 2 * s,
                b.shoulder.y + 1 * s, 1.2 * s * k, 1.5 * s * k);
    SetColour(cr, WithAlpha(Lighter(b.o.coat, 0.35), 0.6));
    cairo_fill(cr);
    // Belt and collar trim.
    const Pt bl = Add(b.hip, b.up, 1.5 * s);
    cairo_set_line_width(cr, 2.0 * s);
    SetColour(cr, b.o.trim);
    cairo_move_to(cr, bl.x - b.front.x * 4.6 * s * k, bl.y - b.front.y * 4.6 * s * k);
    cairo_line_to(cr, bl.x + b.front.x * 4.6 * s * k, bl.y + b.front.y * 4.6 * s * k);
    cairo_stroke(cr);
    const Pt c0 = Add(b.shoulder, b.front, 4.0 * s * k);
    const Pt c1 = Add(Add(b.hip, b.up, 6 * s), b.front, 3.5 * s * k);
    cairo_set_line_width(cr, 1.2 * s);
    cairo_move_to(cr, c0.x, c0.y);
    cairo_line_to(cr, c1.x, c1.y);
    cairo_stroke(cr);
}

void DrawHead(cairo_t* cr, const Body& b) {
    const double s = b.s, r = b.head_r;
    // The neck wrap goes under the head, so the chin overlaps it.
    if (b.o.has_scarf) {
        PathEllipse(cr, b.neck.x, b.neck.y, 4.6 * s, 2.8 * s, Rad(-b.p.lean));
        FillAuto(cr, b.o.scarf, 1.3);
    }
    cairo_save(cr);
    // From here to the restore, the origin is the centre of the head, with x towards the face and
    // y towards the chin. Features are placed as fractions of r, so they follow the head's size
    // and tilt together.
    cairo_translate(cr, b.head.x, b.head.y);
    cairo_rotate(cr, Rad(b.p.lean + b.p.head));
    // Face.
    PathEllipse(cr, 0, 0, r, r * 1.02);
    FillAuto(cr, b.o.skin, 1.4);
    if (b.o.beard) {
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 0.2, r * 0.2);
        cairo_curve_to(cr, r * 0.2, r * 1.5, r * 1.0, r * 1.0, r * 1.05, r * 0.25);
        cairo_line_to(cr, r * 0.6, r * 0.45);
        cairo_close_path(cr);
        FillAuto(cr, b.o.hair, 1.2);
    }
    // Eye, towards the front.
    if (b.p.eyes_shut) {
        cairo_set_line_width(cr, 1.3 * s);
        SetColour(cr, Darker(b.o.eyes, 0.8));
        cairo_move_to(cr, r * 0.25, r * 0.12);
        cairo_line_to(cr, r * 0.75, r * 0.2);
        cairo_stroke(cr);
    } else {
        // An open eye is built in layers: a dark oval, a smaller coloured one set lower so the
        // dark shows as an upper lid, then a white glint.
        PathEllipse(cr, r * 0.5, r * 0.16, 1.55 * s, 2.3 * s);
        SetColour(cr, Darker(b.o.eyes, 0.5));
        cairo_fill(cr);
        PathEllipse(cr, r * 0.5, r * 0.28, 1.15 * s, 1.45 * s);
        SetColour(cr, b.o.eyes);
        cairo_fill(cr);
        PathEllipse(cr, r * 0.42, r * -0.02, 0.6 * s, 0.6 * s);
        SetColour(cr, Hex(0xffffff));
        cairo_fill(cr);
        // Brow and a small mouth.
        cairo_set_line_width(cr, 0.8 * s);
        SetColour(cr, Darker(b.o.hair, 0.6));
        cairo_move_to(cr, r * 0.3, -r * 0.22);
        cairo_line_to(cr, r * 0.72, -r * 0.18);
        cairo_stroke(cr);
        cairo_move_to(cr, r * 0.62, r * 0.66);
        cairo_line_to(cr, r * 0.8, r * 0.64);
        SetColour(cr, Darker(b.o.skin, 0.5));
        cairo_stroke(cr);
    }
    // Hair cap with a fringe over the brow.
    if (b.o.hair_style != HAIR_BALD) {
        // The arc runs clockwise over the crown from this angle to 330, just above the brow. Since
        // 90 is straight down and 180 is the back of the head, a smaller start brings the hair
        // lower: 150 stops behind the ear, while 95 reaches almost beneath the chin.
        const double back = b.o.hair_style == HAIR_BOB ? 95 : (b.o.hair_style == HAIR_LONG ? 110 : 150);
        // Cairo joins an arc to any current point with a straight line, so the old path has to be
        // dropped first.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r * 1.1, Rad(back), Rad(330));
        // The points zigzag back from the brow to form the fringe; the longer styles add a lock
        // beside the face before the outline closes.
        cairo_line_to(cr, r * 0.98, -r * 0.25);
        cairo_line_to(cr, r * 0.62, -r * 0.42);
        cairo_line_to(cr, r * 0.5, -r * 0.2);
        cairo_line_to(cr, r * 0.22, -r * 0.5);
        cairo_line_to(cr, r * 0.05, -r * 0.05);
        cairo_line_to(cr, -r * 0.25, r * 0.1);
        if (b.o.hair_style == HAIR_BOB) {
            cairo_line_to(cr, -r * 0.35, r * 0.9);
            cairo_line_to(cr, -r * 0.05, r * 1.25);
        } else if (b.o.hair_style == HAIR_LONG) {
            cairo_line_to(cr, -r * 0.4, r * 1.1);
        }
        cairo_close_path(cr);
        FillAuto(cr, b.o.hair, 1.4);
        // Highlight.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r * 0.78, Rad(215), Rad(260));
        cairo_set_line_width(cr, 1.3 * s);
        SetColour(cr, WithAlpha(Lighter(b.o.hair, 0.6), 0.9));
        cairo_stroke(cr);
    } else {
        // A bare head gets a bronze band across the brow instead.
        cairo_move_to(cr, -r * 0.95, -r * 0.3);
        cairo_curve_to(cr, -r * 0.3, -r * 0.45, r * 0.4, -r * 0.45, r * 0.98, -r * 0.28);
        cairo_set_line_width(cr, 2.0 * s);
        SetColour(cr, b.o.trim);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DrawWeapon(cairo_t* cr, const Body& b) {
    if (b.p.sword_hand == 0 || b.o.weapon == WEAPON_NONE || b.o.blade_len <= 0) return;
    double hx, hy, tx, ty;
    // The points carry no rotation, and none is needed here, because DrawFigure has already turned
    // the canvas.
    WeaponPoints(b.p, b.o, &hx, &hy, &tx, &ty);
    const double s = b.s;
    const Pt d = Dir(b.p.sword);
    const Pt n{-d.y, d.x};
    const Pt pommel = Add(Pt{hx, hy}, d, -4.5 * s);
    if (b.o.weapon == WEAPON_GUN) {
        const Pt tip{tx, ty};
        PathCapsule(cr, pommel.x, pommel.y, tip.x, tip.y, 2.8 * s, 1.8 * s);
        FillAuto(cr, b.o.trim);
        const Pt mid = Add(Pt{hx, hy}, d, 6 * s);
        // The pale casing covers the barrel from 6 * s to 16 * s beyond the hand, whatever the
        // length of the gun.
        PathCapsule(cr, mid.x, mid.y, Add(mid, d, 10 * s).x, Add(mid, d, 10 * s).y, 3.4 * s, 3.0 * s);
        FillAuto(cr, Hex(0xf8f4ea));
        const Pt stock = Add(pommel, n, 2.5 * s);
        PathCapsule(cr, pommel.x, pommel.y, stock.x, stock.y, 2.6 * s, 2.4 * s);
        FillAuto(cr, b.o.hilt);
        Glow(cr, tip.x, tip.y, 4 * s, Hex(0xffe27a), 0.3, 0.8);
        return;
    }
    // Grip and guard.
    PathCapsule(cr, pommel.x, pommel.y, hx, hy, 1.3 * s, 1.3 * s);
    FillAuto(cr, b.o.hilt, 1.0);
    const Pt g0 = Add(Pt{hx, hy}, n, 3.2 * s), g1 = Add(Pt{hx, hy}, n, -3.2 * s);
    PathCapsule(cr, g0.x, g0.y, g1.x, g1.y, 1.1 * s, 1.1 * s);
    FillAuto(cr, b.o.trim, 1.0);
    // Blade: a tapering wedge, curved for the katana.
    const double w = (b.o.weapon == WEAPON_KNIFE ? 1.6 : 1.35) * s;
    const Pt base = Add(Pt{hx, hy}, d, 1.0 * s);
    const double curve = b.o.weapon == WEAPON_KATANA ? 3.5 * s : 0;
    // Both control points of each edge share this spot, so the curve covers three quarters of the
    // distance to it: a katana's offset of 3.5 * s bows the blade by about 2.6 * s. The other
    // blades have no offset and stay straight.
    const Pt mid = Add(Add(base, d, (std::hypot(tx - hx, ty - hy)) * 0.5), n, curve);
    cairo_new_path(cr);
    cairo_move_to(cr, base.x + n.x * w, base.y + n.y * w);
    cairo_curve_to(cr, mid.x + n.x * w, mid.y + n.y * w, mid.x + n.x * w, mid.y + n.y * w, tx, ty);
    // The return edge uses 0.6 of the width, so the blade is fuller on one side; both edges meet
    // exactly at the tip.
    cairo_curve_to(cr, mid.x - n.x * w * 0.6, mid.y - n.y * w * 0.6, mid.x - n.x * w * 0.6,
                   mid.y - n.y * w * 0.6, base.x - n.x * w, base.y - n.y * w);
    cairo_close_path(cr);
    FillOutline(cr, b.o.blade, Darker(b.o.blade_edge, 0.75), 1.1);
    cairo_move_to(cr, base.x - n.x * w * 0.35, base.y - n.y * w * 0.35);
    cairo_curve_to(cr, mid.x - n.x * w * 0.3, mid.y - n.y * w * 0.3, mid.x - n.x * w * 0.3,
                   mid.y - n.y * w * 0.3, tx, ty);
    cairo_set_line_width(cr, 0.9 * s);
    SetColour(cr, b.o.blade_edge);
    cairo_stroke(cr);
}

void DrawBuckler(cairo_t* cr, const Body& b) {
    const double s = b.s;
    // Centred on the far wrist and painted after the far arm, so the disc hides that hand.
    PathEllipse(cr, b.wrist_f.x, b.wrist_f.y, 6.2 * s, 6.2 * s);
    FillOutline(cr, Far(b.o.coat), Darker(b.o.trim, 0.6), 1.5);
    PathEllipse(cr, b.wrist_f.x, b.wrist_f.y, 4.2 * s, 4.2 * s);
    cairo_set_line_width(cr, 1.4 * s);
    SetColour(cr, b.o.trim);
    cairo_stroke(cr);
    PathEllipse(cr, b.wrist_f.x, b.wrist_f.y, 1.6 * s, 1.6 * s);
    SetColour(cr, b.o.trim);
    cairo_fill(cr);
}

}  // namespace

FigurePoints Locate(const Pose& pose, const Outfit& outfit) {
    const Body b = Measure(pose, outfit);
    // The values are matched by position: head, radius, neck, hip, near wrist, far wrist. The
    // points ignore pose.rot, so pieces added to a rotated figure need the same turn about the
    // hip.
    return FigurePoints{b.head.x, b.head.y,    b.head_r,    b.neck.x,    b.neck.y,   b.hip.x,
                        b.hip.y,  b.wrist_n.x, b.wrist_n.y, b.wrist_f.x, b.wrist_f.y};
}

void WeaponPoints(const Pose& pose, const Outfit& outfit, double* hand_x, double* hand_y, double* tip_x,
                  double* tip_y) {
    const Body b = Measure(pose, outfit);
    const Pt hand = pose.sword_hand == 2 ? b.wrist_f : b.wrist_n;
    double len = outfit.blade_len;
    // A knife has a fixed reach and ignores blade_len. Lengths scale with the figure: a blade of
    // 30 at size 2.15 puts the tip 64.5 units from the hand.
    if (outfit.weapon == WEAPON_KNIFE) len = 12;
    const Pt tip = Add(hand, Dir(pose.sword), len * b.s);
    *hand_x = hand.x;
    *hand_y = hand.y;
    *tip_x = tip.x;
    *tip_y = tip.y;
}

void DrawFigure(cairo_t* cr, const Pose& pose, const Outfit& outfit) {
    const Body b = Measure(pose, outfit);
    cairo_save(cr);
    if (pose.rot != 0) {
        // Moving the hip to the origin, turning and moving back rotates the whole figure about its
        // hip.
        cairo_translate(cr, b.hip.x, b.hip.y);
        cairo_rotate(cr, Rad(pose.rot));
        cairo_translate(cr, -b.hip.x, -b.hip.y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (outfit.wings) DrawWings(cr, b, true);
    if (outfit.cape) DrawCape(cr, b);
    DrawHairBack(cr, b);
    DrawScarfTail(cr, b);
    // Whichever hand holds the weapon, it is painted just before that arm, so the hand closes over
    // the grip. A far weapon thus passes behind the body and a near one in front of the head.
    if (pose.sword_hand == 2) DrawWeapon(cr, b);
    DrawArm(cr, b, false);
    if (outfit.buckler) DrawBuckler(cr, b);
    if (outfit.ghost) {
        DrawGhostRobe(cr, b);
    } else {
        DrawLeg(cr, b, false);
    }
    DrawTorso(cr, b);
    if (!outfit.ghost) DrawLeg(cr, b, true);
    if (outfit.wings) DrawWings(cr, b, false);
    DrawHead(cr, b);
    if (pose.sword_hand == 1) DrawWeapon(cr, b);
    DrawArm(cr, b, true);
    cairo_restore(cr);
}

void FaceLeft(cairo_t* cr, double w) {
    // Together these map x to w - x: with a width of 180, 90 stays in place and 100 moves to 80.
    // Call it before drawing; the change lasts until the caller restores the context.
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
}

Pose Blend(const Pose& a, const Pose& b, double t) {
    // Fields that are not mixed below, such as sword_hand and eyes_shut, keep the value from a,
    // even at t = 1.
    Pose r = a;
    // Angles are mixed as plain numbers, not by the shorter way round: halfway between -170 and
    // 170 is 0, straight down, although both point nearly up. Write the two poses with values that
    // sweep the intended way. t is not clamped, so values outside 0 to 1 overshoot.
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    r.x = mix(a.x, b.x);
    r.y = mix(a.y, b.y);
    r.lean = mix(a.lean, b.lean);
    r.head = mix(a.head, b.head);
    r.ua_n = mix(a.ua_n, b.ua_n);
    r.fa_n = mix(a.fa_n, b.fa_n);
    r.ua_f = mix(a.ua_f, b.ua_f);
    r.fa_f = mix(a.fa_f, b.fa_f);
    r.th_n = mix(a.th_n, b.th_n);
    r.sh_n = mix(a.sh_n, b.sh_n);
    r.th_f = mix(a.th_f, b.th_f);
    r.sh_f = mix(a.sh_f, b.sh_f);
    r.sword = mix(a.sword, b.sword);
    r.flow = mix(a.flow, b.flow);
    r.flow_wave = mix(a.flow_wave, b.flow_wave);
    r.rot = mix(a.rot, b.rot);
    r.wing_beat = mix(a.wing_beat, b.wing_beat);
    return r;
}

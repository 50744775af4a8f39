// The section generator: writes the fifteen spawn files of the stages from the wave descriptions
// in tools/sectiongen/waves/. A description names patterns of waves and places them in time:
//
//   # the heroine's first walkers
//   pattern walkers_both_sides
//     wave +0  kind=3 x=-40 y=460 count=4 every=45     # from the left
//     wave +20 kind=4 x=840 y=460 count=4 every=45     # and from the right
//   end
//   section 0 "first approach"
//     use walkers_both_sides at=120
//     use walkers_both_sides at=900 hp=20
//     wave 1500 kind=7 group=1 x=200 y=-40 count=5 every=12 dx=100
//
// A wave makes `count` enemies, one every `every` frames, the n-th at (x + n*dx, y + n*dy), or
// alternating between y and y + zigzag. Omitted values: group 0, hp 10, box 64x64, count 1,
// every 0, dx dy zigzag 0. `use` adds `at` to the pattern's frames and may override group, hp
// and box for all its waves. `include common.txt` brings in the patterns of another file. Rows are written
// sorted by frame (stable), two header lines first.
//
// usage: sectiongen WAVES_DIR OUT_DIR   (OUT_DIR receives stage<S>-<N>.csv)
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Wave {
    int frame = 0;
    int kind = -1;
    int group = 0;
    int hp = 10;
    int box_w = 64, box_h = 64;
    int count = 1;
    int every = 0;
    double x = 0, y = 0, dx = 0, dy = 0, zigzag = 0;
    bool has_group = false, has_hp = false, has_box = false;
};

struct Row {
    int frame, kind, group;
    double x, y;
    int hp, box_h, box_w;
};

struct Section {
    std::string title;
    std::vector<Row> rows;
};

struct Reader {
    std::string file;
    int line = 0;
    bool ok = true;

    void Fail(const std::string& what) {
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
        ok = false;
    }
};

bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0';
}

// key=value settings of a wave or a use line.
bool ApplySetting(const std::string& token, Wave& w, int* at, Reader& r) {
    const size_t eq = token.find('=');
    if (eq == std::string::npos) {
        r.Fail("expected key=value, got '" + token + "'");
        return false;
    }
    const std::string key = token.substr(0, eq), value = token.substr(eq + 1);
    bool good = true;
    if (key == "at" && at != nullptr)
        good = ParseInt(value, *at);
    else if (key == "kind")
        good = ParseInt(value, w.kind);
    else if (key == "group")
        good = ParseInt(value, w.group), w.has_group = true;
    else if (key == "hp")
        good = ParseInt(value, w.hp), w.has_hp = true;
    else if (key == "count")
        good = ParseInt(value, w.count);
    else if (key == "every")
        good = ParseInt(value, w.every);
    else if (key == "x")
        good = ParseDouble(value, w.x);
    else if (key == "y")
        good = ParseDouble(value, w.y);
    else if (key == "dx")
        good = ParseDouble(value, w.dx);
    else if (key == "dy")
        good = ParseDouble(value, w.dy);
    else if (key == "zigzag")
        good = ParseDouble(value, w.zigzag);
    else if (key == "box") {
        const size_t x = value.find('x');
        good = x != std::string::npos && ParseInt(value.substr(0, x), w.box_w) &&
               ParseInt(value.substr(x + 1), w.box_h);
        w.has_box = true;
    } else {
        r.Fail("unknown setting '" + key + "'");
        return false;
    }
    if (!good) r.Fail("bad value in '" + token + "'");
    return good;
}

void Expand(const Wave& w, int at, std::vector<Row>& rows) {
    for (int n = 0; n < w.count; ++n) {
        const double y = w.y + n * w.dy + ((n % 2) ? w.zigzag : 0);
        rows.push_back(
            {at + w.frame + n * w.every, w.kind, w.group, w.x + n * w.dx, y, w.hp, w.box_h, w.box_w});
    }
}

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text.substr(0, text.find('#')));
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

std::string Quoted(const std::string& text) {
    const size_t a = text.find('"'), b = text.rfind('"');
    return (a != std::string::npos && b > a) ? text.substr(a + 1, b - a - 1) : "";
}

using Patterns = std::map<std::string, std::vector<Wave>>;

// Reads one description file: its patterns and its sections. `include NAME` reads the patterns of
// another file of the same folder first.
bool ReadStage(const std::string& path, Patterns& patterns, std::map<int, Section>& sections) {
    std::ifstream in(path);
    Reader r{path};
    if (!in) {
        r.Fail("cannot read");
        return false;
    }
    std::vector<Wave>* pattern = nullptr;
    Section* section = nullptr;
    std::string text;
    while (std::getline(in, text)) {
        ++r.line;
        const std::vector<std::string> t = Tokens(text);
        if (t.empty()) continue;
        if (t[0] == "include" && t.size() == 2) {
            const std::string folder = path.substr(0, path.find_last_of('/') + 1);
            if (!ReadStage(folder + t[1], patterns, sections)) r.Fail("in the included " + t[1]);
        } else if (t[0] == "pattern" && t.size() == 2) {
            pattern = &patterns[t[1]];
            section = nullptr;
        } else if (t[0] == "end") {
            pattern = nullptr;
        } else if (t[0] == "section" && t.size() >= 2) {
            int n = -1;
            if (!ParseInt(t[1], n) || n < 0 || n > 2) r.Fail("section number must be 0, 1 or 2");
            section = &sections[n];
            section->title = Quoted(text);
            pattern = nullptr;
        } else if (t[0] == "wave" && t.size() >= 2) {
            Wave w;
            const bool relative = t[1][0] == '+';
            if (!ParseInt(relative ? t[1].substr(1) : t[1], w.frame)) r.Fail("bad wave frame");
            for (size_t i = 2; i < t.size(); ++i) ApplySetting(t[i], w, nullptr, r);
            if (w.kind < 0) r.Fail("a wave needs kind=");
            if (pattern != nullptr && relative)
                pattern->push_back(w);
            else if (section != nullptr && !relative)
                Expand(w, 0, section->rows);
            else
                r.Fail("a wave stands in a pattern (+frame) or a section (frame)");
        } else if (t[0] == "use" && t.size() >= 2 && section != nullptr) {
            const auto found = patterns.find(t[1]);
            if (found == patterns.end()) {
                r.Fail("unknown pattern '" + t[1] + "'");
                continue;
            }
            Wave over;
            int at = -1;
            for (size_t i = 2; i < t.size(); ++i) ApplySetting(t[i], over, &at, r);
            if (at < 0) r.Fail("use needs at=");
            for (Wave w : found->second) {
                if (over.has_group) w.group = over.group;
                if (over.has_hp) w.hp = over.hp;
                if (over.has_box) w.box_w = over.box_w, w.box_h = over.box_h;
                Expand(w, at, section->rows);
            }
        } else {
            r.Fail("cannot read this line");
        }
    }
    return r.ok;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool WriteSection(const std::string& path, int stage, int n, Section& s) {
    std::stable_sort(s.rows.begin(), s.rows.end(),
                     [](const Row& a, const Row& b) { return a.frame < b.frame; });
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out << "frame,kind,sprite,x,y,hp,box_h,box_w\n";
    out << "stage " << stage + 1 << " section " << n + 1 << ": " << s.title << " (written by sectiongen)\n";
    for (const Row& row : s.rows) {
        out << row.frame << ',' << row.kind << ',' << row.group << ',' << Number(row.x) << ','
            << Number(row.y) << ',' << row.hp << ',' << row.box_h << ',' << row.box_w << '\n';
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sectiongen WAVES_DIR OUT_DIR\n");
        return 2;
    }
    const std::string waves = argv[1], out_dir = argv[2];
    bool ok = true;
    for (int stage = 0; stage < 5; ++stage) {
        std::map<int, Section> sections;
        Patterns patterns;
        const std::string path = waves + "/stage" + std::to_string(stage + 1) + ".txt";
        if (!ReadStage(path, patterns, sections)) {
            ok = false;
            continue;
        }
        for (int n = 0; n < 3; ++n) {
            const std::string file =
                out_dir + "/stage" + std::to_string(stage) + "-" + std::to_string(n) + ".csv";
            if (!WriteSection(file, stage, n, sections[n])) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                ok = false;
            } else {
                std::printf("%s: %zu enemies\n", file.c_str(), sections[n].rows.size());
            }
        }
    }
    return ok ? 0 : 1;
}

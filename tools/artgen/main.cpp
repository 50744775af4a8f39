// artgen: paints every picture of the game's default pack.
//
//   artgen OUTDIR                  writes OUTDIR/dat/img/... (the build runs this), and for every
//                                  catalogue po/<code>.po the pictures with words in that
//                                  language, OUTDIR/dat/lang/<code>/img/... (where they differ)
//   artgen OUTDIR --only TEXT      writes only the pictures whose path contains TEXT
//   artgen --contact-sheet OUTDIR  writes labelled review pages OUTDIR/contact-NN-*.png
//   artgen --icons OUTDIR          writes the desktop icons OUTDIR/icons/hicolor/NxN/apps/raxbane.png
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "contact.h"
#include "draw.h"
#include "icon.h"
#include "pictures.h"
#include "platform/po_read.h"
#include "png_out.h"
#include "render.h"

namespace {

// Makes each folder above a file by cutting the path at every slash and calling mkdir from the
// outermost inwards, since mkdir makes one level at a time. For "out/dat/img/a.png" it makes
// "out", "out/dat" and "out/dat/img". The last part has no slash after it, so it is taken as the
// file's name and never made into a folder.
bool MakeFolders(const std::string& file_path) {
    // Starts at 1 so that the leading slash of an absolute path does not give an empty folder
    // name.
    for (size_t i = 1; i < file_path.size(); ++i) {
        if (file_path[i] != '/') continue;
        const std::string dir = file_path.substr(0, i);
        // EEXIST is the usual case, because the pictures share folders and the output may remain
        // from an earlier run.
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Fills in the number of one picture in a numbered set: "dat/img/inter_face/life/%d.png" with 7
// gives "dat/img/inter_face/life/7.png". The pattern is used as a printf format, so it must hold
// exactly one %d and no other conversion. A result longer than 255 characters would be cut short.
std::string NumberedPath(const char* pattern, int n) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// One translation, filled by ReadLanguages and kept for the whole of WriteAll, which lends the
// entries to the painters by pointer.
struct Language {
    // The catalogue's file name without its extension: "de.po" gives "de", which also names the
    // folder under dat/lang.
    std::string code;
    std::vector<PoEntry> entries;
};

// Every catalogue of the game, po/<code>.po; false if one cannot be read.
bool ReadLanguages(std::vector<Language>& languages) {
    // With an error code given, a folder that cannot be opened yields an empty range instead of an
    // exception. The list then stays empty, the result is still true, and WriteAll paints the
    // game's own pictures alone.
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(ARTGEN_PO_DIR, error)) {
        if (item.path().extension() == ".po") files.push_back(item.path());
    }
    // Folders are listed in no fixed order; sorting makes every run handle the languages in the
    // same one.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses round the first iterator keep this from being parsed as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Language language{file.stem().string(), {}};
        std::string why;
        // Reading through stream buffer iterators leaves the stream's state alone, so a failed
        // stream here means that the file did not open. That is tested before the text is parsed,
        // as an unopened file would look like an empty catalogue.
        if (!in || !PoParse(text, language.entries, why)) {
            std::fprintf(stderr, "artgen: %s:%s\n", file.string().c_str(), why.c_str());
            return false;
        }
        languages.push_back(std::move(language));
    }
    return true;
}

// Saves one finished sheet and reports a failure with its path. The caller keeps the surface and
// must destroy it.
bool Write(cairo_surface_t* surface, const std::string& path, const PictureLayout& layout) {
    if (!MakeFolders(path)) {
        std::fprintf(stderr, "artgen: cannot make the folders of %s\n", path.c_str());
        return false;
    }
    // The flag comes from the row's blend, so a picture and its translations are written the same
    // way.
    if (!WritePng(surface, path.c_str(), layout.blend == PICTURE_ADDITIVE)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Tells whether a translated sheet came out identical to the game's own, byte for byte. An ARGB32
// surface of 800 x 600 has a stride of 3200 bytes, so 1,920,000 bytes would be compared.
bool SamePixels(cairo_surface_t* a, cairo_surface_t* b) {
    // Cairo may still hold drawing back; flushing completes it before the pixels are read
    // directly.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const size_t bytes =
        static_cast<size_t>(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a);
    // The order matters: the byte count comes from the first surface alone, so memcmp may run only
    // once stride and height are known to match.
    return cairo_image_surface_get_stride(a) == cairo_image_surface_get_stride(b) &&
           cairo_image_surface_get_height(a) == cairo_image_surface_get_height(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes) == 0;
}

// The game's own picture at its path; then, if its painter asked for words, the same picture in
// every language, under dat/lang/<code>/ where it differs (the game falls back to its own picture).
int WriteAll(const std::string& root, const char* only) {
    // Read before anything is painted, so a bad catalogue stops the run with no picture written.
    std::vector<Language> languages;
    if (!ReadLanguages(languages)) return 1;
    int written = 0;
    int translated = 0;
    for (int i = 0; i < kPictureCount; ++i) {
        const PictureLayout& layout = kPictures[i];
        for (int n = 0; n < layout.count; ++n) {
            // Only numbered sets go through the printf pattern; a single picture's path is taken
            // literally.
            const std::string rel =
                layout.count > 1 ? NumberedPath(layout.path, n) : std::string(layout.path);
            // The match is made on the finished relative path, number included and OUTDIR left
            // out: "hit_num/3" selects just that digit. Skipped pictures are not painted or
            // checked either, and their translations are left as they are.
            if (only != nullptr && rel.find(only) == std::string::npos) continue;
            // In a numbered set the index is the variant, so the ten score digits get 0 to 9 and
            // the row's own variant is ignored. A single picture uses the row's value, such as 2
            // for clearlevel3.png.
            const int variant = layout.count > 1 ? n : layout.variant;
            // Remembered so that the check below can tell whether this one picture differed in at
            // least one language.
            const int translated_before = translated;
            PaintLanguage(nullptr);
            // Must come before the game's own picture is rendered, so that WordsAsked answers for
            // this painter and not for an earlier one.
            WordsForget();
            cairo_surface_t* own = RenderSheet(layout, variant);
            bool ok = Write(own, root + "/" + rel, layout);
            ++written;
            // A picture without words skips this loop and is rendered just once. The first failed
            // write also ends it.
            for (size_t l = 0; ok && WordsAsked() && l < languages.size(); ++l) {
                PaintLanguage(&languages[l].entries);
                cairo_surface_t* surface = RenderSheet(layout, variant);
                // "dat/img/..." becomes "dat/lang/<code>/img/..."
                const std::string path = root + "/dat/lang/" + languages[l].code + "/" + rel.substr(4);
                if (!SamePixels(own, surface)) {
                    ok = Write(surface, path, layout);
                    ++translated;
                } else {
                    // Left in place, a file from an earlier run would still stand in for the
                    // game's own picture. The result is ignored because there is usually nothing
                    // to remove.
                    std::remove(path.c_str());  // a translation no longer needed
                }
                cairo_surface_destroy(surface);
            }
            // The painters were lent a pointer into the local list of languages, so it is
            // withdrawn before this function can return.
            PaintLanguage(nullptr);
            cairo_surface_destroy(own);
            // Holds the picture table to what was painted: a row marked as worded must differ in
            // at least one language, and an unmarked row in none. With no catalogues nothing can
            // differ, so the check is skipped. A mismatch ends the run with an error, though the
            // picture's files are already written.
            if (ok && !languages.empty() && (translated > translated_before) != layout.worded) {
                std::fprintf(stderr, "artgen: %s: the picture table says it %s words to translate\n",
                             rel.c_str(), layout.worded ? "has" : "has no");
                ok = false;
            }
            // Leaves only after both surfaces are destroyed; pictures written earlier stay on
            // disk.
            if (!ok) return 1;
        }
    }
    std::printf("artgen: %d pictures written under %s, %d in other languages\n", written, root.c_str(),
                translated);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Stays 1 when no form of the command line matches, so printing the usage text counts as a
    // failure.
    int result = 1;
    if (argc == 3 && std::strcmp(argv[1], "--contact-sheet") == 0) {
        result = WriteContactSheets(argv[2]) ? 0 : 1;
    } else if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) {
        result = WriteIcons(argv[2]) ? 0 : 1;
        if (result != 0) std::fprintf(stderr, "artgen: cannot write the icons under %s\n", argv[2]);
    } else if (argc == 2) {
        // WriteAll already returns an exit status, unlike the two calls above, whose true has to
        // be turned into 0.
        result = WriteAll(argv[1], nullptr);
    } else if (argc == 4 && std::strcmp(argv[2], "--only") == 0) {
        result = WriteAll(argv[1], argv[3]);
    } else {
        std::fprintf(
            stderr,
            "usage: artgen OUTDIR [--only TEXT] | artgen --contact-sheet OUTDIR | artgen --icons OUTDIR\n");
    }
    // Every branch sets the result instead of returning, so this is reached whichever mode ran and
    // whether or not it succeeded.
    FontsRelease();
    return result;
}

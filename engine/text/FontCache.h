#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Font names the game uses → font files, through "fonts.json" ({"<name>": {"file": "<path>",
// "index": <face>}}; relative files are looked up in the resource search paths). "default" serves
// unknown names, "cjk" serves text the chosen face cannot show. Opened faces are cached per size.
class FontCache {
  public:
    struct Face {
        std::string file;
        int index = 0;
    };

    static FontCache& instance();

    // Reads the map; false (and no entries added) when it is missing or damaged.
    bool loadFontMap(const std::string& name = "fonts.json");
    bool loadFontMapFromJson(const std::string& json);
    void setFace(const std::string& name, Face face) { faces_[name] = std::move(face); }

    // The face for `name`; "default" for unknown names; a system face when there is no map.
    Face faceFor(const std::string& name) const;
    // An opened font of `pixelSize`, or null when no file can be opened (one warning per file).
    TTF_Font* font(const std::string& name, int pixelSize);
    // The "cjk" font at that size, or null.
    TTF_Font* fallbackFont(int pixelSize);
    void closeAll();

  private:
    TTF_Font* open(const Face& face, int pixelSize);
    std::map<std::string, Face> faces_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;  // key: file#index, size
};

}  // namespace engine

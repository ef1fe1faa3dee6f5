#include "model/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Translator.h"
#include "model/TarnWorld.h"
#include "model/SaveJson.h"
#include "model/SaveShape.h"
#include "model/SaveWriter.h"
#include "model/WorldCoding.h"
#include "model/WorldInvariants.h"
#include "model/WorldRepair.h"
#include "model/WorldSnapshot.h"

namespace {
SaveFile::LoadReport& reportSlot() {
    static SaveFile::LoadReport report;
    return report;
}

// Files that failed to load and could not be moved aside. They stay protected for the whole run,
// whether or not the player has been told: no save writes or links over them.
std::set<std::string>& damagedInPlace() {
    static std::set<std::string> paths;
    return paths;
}

// Moves a protected file aside if that has become possible; true when nothing damaged is left at
// `path`.
bool releaseDamaged(const std::string& path) {
    auto& protectedPaths = damagedInPlace();
    if (!protectedPaths.count(path)) return true;
    if (engine::FileUtils::isFileExist(path) && engine::AtomicFile::keepAside(path).empty()) return false;
    protectedPaths.erase(path);
    return true;
}

// One file decoded; a file over the size limit is refused unread.
SaveFile::Decoded loadChecked(const std::string& path) {
    bool tooLarge = false;
    auto text = engine::FileUtils::readFile(path, SaveFile::kMaxFileBytes, &tooLarge);
    if (!text) {
        SaveFile::Decoded refused;
        refused.refusal = tooLarge ? SaveFile::Refusal::TooLarge : SaveFile::Refusal::Unreadable;
        refused.why = tooLarge ? "the file is over " + std::to_string(SaveFile::kMaxFileBytes >> 20) + " MB"
                               : "the file cannot be read";
        return refused;
    }
    return SaveFile::decode(*text);
}

// Moves a file that failed to load out of the way; when that is impossible it is protected.
std::string setAside(const std::string& path) {
    std::string keptAs = engine::AtomicFile::keepAside(path);
    if (keptAs.empty()) damagedInPlace().insert(path);
    return keptAs;
}

// Told when a save is refused for its size: too many floors or people, or too long a text.
constexpr const char* kTooLarge = engine::N_("the tower is larger than a save may be");

std::mutex& problemMutex() {
    static std::mutex m;
    return m;
}
std::string& problemSlot() {
    static std::string problem;
    return problem;
}
// The text of the last save written, for skipping an unchanged one. Only one save touches it at a
// time: the writer's jobs run one after another, and a save made at once waits for the writer.
std::string& lastTextSlot() {
    static std::string text;
    return text;
}

engine::RefPtr<TarnWorld> newDefaultWorld() {
    engine::RefPtr<TarnWorld> world = TarnWorld::create();
    world->setupDefaultWorld();
    return world;
}
}  // namespace

std::string SaveFile::defaultPath() {
    return engine::FileUtils::instance().writableFile(kFileName);
}

std::string SaveFile::serialize(TarnWorld& world) {
    return WorldSnapshot::of(world).text();
}

std::string SaveFile::resolvedPath(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p(path);
    std::error_code ec;
    // A bounded walk: a loop of links ends as the last name reached.
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p.lexically_normal().string();
}

std::string SaveFile::saveProblem(const std::string& path) {
    if (engine::FileUtils::isBlockedPath(path)) return engine::textf(engine::tr("%1$s is not a file"), path);
    if (damagedInPlace().count(path))
        return engine::textf(engine::tr("%1$s is damaged and could not be moved aside"), path);
    // The temporary file every save writes first.
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return engine::textf(engine::tr("cannot write in the folder of %1$s (%2$s)"), path,
                             std::strerror(errno));
    ::close(fd);
    std::remove(tmp.c_str());
    return {};
}

bool SaveFile::keepBackup(const std::string& path) {
    if (!engine::FileUtils::isFileExist(path)) return true;
    const std::string bak = backupPath(path);
    // A backup that failed to load stays as it is.
    if (!releaseDamaged(bak)) return false;
    // A hard link keeps the previous save under the backup name without a moment in which
    // `path` is missing; the link is made under a temporary name and renamed over the old backup.
    const std::string tmp = bak + ".tmp";
    std::remove(tmp.c_str());
    if (::link(path.c_str(), tmp.c_str()) == 0) {
        if (std::rename(tmp.c_str(), bak.c_str()) == 0) {
            // When the backup already is this file (the last save failed), rename leaves both
            // names in place.
            std::remove(tmp.c_str());
            return true;
        }
        std::remove(tmp.c_str());
        return false;
    }
    // No hard links on this file system: copy instead.
    auto text = engine::FileUtils::readFile(path, kMaxFileBytes, nullptr);
    return text && engine::AtomicFile::write(bak, *text);
}

bool SaveFile::mayWrite(const TarnWorld& world, const std::string& path) {
    if (world.getIsSaving()) return false;
    // A damaged file still in place is never written over, told or not.
    if (releaseDamaged(path)) return true;
    writer().waitIdle();
    setWriteProblem(path + " holds a damaged save that could not be moved aside");
    return false;
}

// The texts are translated where they are shown (this may run on the save writer's thread).
std::string SaveFile::describeError(int error) {
    switch (error) {
        case ENOSPC:
            return engine::N_("the disk is full");
        case EDQUOT:
            return engine::N_("the disk quota is used up");
        case EROFS:
            return engine::N_("the disk is read-only");
        case EACCES:
        case EPERM:
            return engine::N_("the game may not write there");
        case EIO:
            return engine::N_("the disk reported an error");
        case ENOENT:
            return engine::N_("the folder is missing");
        default:
            return std::strerror(error);
    }
}

std::string SaveFile::lastWriteProblem() {
    std::lock_guard<std::mutex> lock(problemMutex());
    return problemSlot();
}

void SaveFile::setWriteProblem(std::string problem) {
    std::lock_guard<std::mutex> lock(problemMutex());
    problemSlot() = std::move(problem);
}

std::string SaveFile::tooLargeToWrite(const TarnWorld& world, const std::string& text) {
    if (text.size() > kMaxFileBytes) return kTooLarge;
    return tooLargeToWrite(world);
}

std::string SaveFile::tooLargeToWrite(const TarnWorld& world) {
    if (world.getShops().size() > SaveShape::kMaxFloors ||
        world.getResidents().size() > SaveShape::kMaxPeople)
        return kTooLarge;
    return {};
}

bool SaveFile::writeText(const std::string& path, const std::string& text) {
    keepBackup(path);  // a missing backup does not stop the save: the new file is still atomic
    int error = 0;
    const bool ok = engine::AtomicFile::write(path, text, &error);
    setWriteProblem(ok ? std::string() : describeError(error));
    return ok;
}

SaveWriter& SaveFile::writer() {
    static SaveWriter* writer = new SaveWriter(&SaveFile::writeText);  // lives until the process ends
    return *writer;
}

bool SaveFile::save(TarnWorld& world, const std::string& linkOrPath) {
    const std::string path = resolvedPath(linkOrPath);
    if (!mayWrite(world, path)) return false;
    world.setIsSaving(true);
    const std::string text = serialize(world);
    writer().waitIdle();  // one save at a time: a background write in flight ends first
    bool ok = false;
    if (std::string tooLarge = tooLargeToWrite(world, text); !tooLarge.empty()) {
        setWriteProblem(std::move(tooLarge));
    } else {
        ok = writeText(path, text);
        lastTextSlot() = text;
    }
    world.setIsSaving(false);
    return ok;
}

bool SaveFile::saveInBackground(TarnWorld& world, const std::string& linkOrPath) {
    return submit(world, linkOrPath, false);
}

bool SaveFile::saveInBackgroundIfChanged(TarnWorld& world, const std::string& linkOrPath) {
    return submit(world, linkOrPath, true);
}

bool SaveFile::submit(TarnWorld& world, const std::string& linkOrPath, bool skipUnchanged) {
    if (world.getIsSaving()) return false;
    const std::string path = resolvedPath(linkOrPath);
    if (!mayWrite(world, path)) return false;
    if (std::string tooLarge = tooLargeToWrite(world); !tooLarge.empty()) {
        writer().waitIdle();
        setWriteProblem(std::move(tooLarge));
        return false;
    }
    // Only the copy is taken here; its text is made, compared and written on the writer's side.
    world.setIsSaving(true);
    auto snapshot = std::make_shared<const WorldSnapshot>(WorldSnapshot::of(world));
    world.setIsSaving(false);
    return writer().submitJob([snapshot, path, skipUnchanged] {
        std::string text = snapshot->text();
        if (text.size() > kMaxFileBytes) {
            setWriteProblem(kTooLarge);
            return false;
        }
        std::string& last = lastTextSlot();
        if (skipUnchanged && text == last && lastWriteProblem().empty()) return true;
        const bool ok = writeText(path, text);
        last = std::move(text);
        return ok;
    });
}

bool SaveFile::waitForWrites() {
    writer().waitIdle();
    return writer().lastWriteSucceeded();
}

SaveFile::Decoded SaveFile::decode(const SaveJson& doc, const SaveJson::Value& root) {
    Decoded out;
    const SaveShape::Result shape = SaveShape::check(doc, root);
    if (!shape) {
        out.refusal = shape.problem == SaveShape::Problem::TooLarge       ? Refusal::TooLarge
                      : shape.problem == SaveShape::Problem::NewerVersion ? Refusal::NewerVersion
                                                                          : Refusal::WrongShape;
        out.why = shape.what;
        return out;
    }
    engine::RefPtr<TarnWorld> world = TarnWorld::create();
    if (!WorldCoding::decodeWorld(*world, doc, root, &out.mended)) {
        out.refusal = Refusal::WrongShape;
        out.why = "the file holds no tower";
        return out;
    }
    for (std::string& line : WorldRepair::mend(*world)) out.mended.push_back(std::move(line));
    if (std::string broken = WorldInvariants::check(*world); !broken.empty()) {
        out.refusal = Refusal::BrokenRules;
        out.why = std::move(broken);
        out.mended.clear();
        return out;
    }
    out.world = std::move(world);
    return out;
}

SaveFile::Decoded SaveFile::decode(const std::string& text) {
    Decoded out;
    SaveJson doc;
    if (text.empty() || !doc.parse(text)) {
        const bool tooMany = !text.empty() && doc.tooManyValues();
        out.refusal = tooMany ? Refusal::TooLarge : Refusal::Unreadable;
        out.why = text.empty() ? "the file is empty"
                  : tooMany    ? "more than " + std::to_string(SaveJson::kMaxValues) + " values"
                               : "the file is not a save (its text is damaged)";
        return out;
    }
    return decode(doc, doc.root());
}

engine::RefPtr<TarnWorld> SaveFile::createWithJson(const SaveJson& doc, const SaveJson::Value& root) {
    return decode(doc, root).world;
}

engine::RefPtr<TarnWorld> SaveFile::parseWorld(const std::string& text) {
    return decode(text).world;
}

engine::RefPtr<TarnWorld> SaveFile::loadWorldFromFileImp(const std::string& path) {
    return loadChecked(path).world;
}

engine::RefPtr<TarnWorld> SaveFile::loadOrCreate(const std::string& linkOrPath) {
    LoadReport& report = reportSlot();
    report = LoadReport{};
    writer().waitIdle();  // read what the last save wrote, not a file half way through its rename
    const std::string path = resolvedPath(linkOrPath);
    report.savePath = path;
    engine::RefPtr<TarnWorld> world;
    if (engine::FileUtils::isFileExist(path)) {
        Decoded loaded = loadChecked(path);
        world = loaded.world;
        report.mended = std::move(loaded.mended);
        report.damagedTooLarge = loaded.refusal == Refusal::TooLarge;
        report.damagedNewer = loaded.refusal == Refusal::NewerVersion;
        report.damagedWhy = loaded.why;
        if (!world) {
            // The file is there but holds no world. Move it out of the way so no save can
            // overwrite it, and tell start-up.
            report.damaged = true;
            report.damagedPath = path;
            report.damagedKeptAs = setAside(path);
        }
    }
    const std::string bak = backupPath(path);
    if (!world && engine::FileUtils::isFileExist(bak)) {
        report.saveMissing = !report.damaged && !engine::FileUtils::isBlockedPath(path);
        Decoded loaded = loadChecked(bak);
        world = loaded.world;
        if (world) {
            report.restoredFromBackup = true;
            report.mended = std::move(loaded.mended);
        } else {
            report.backupDamaged = true;
            report.backupKeptAs = setAside(bak);
        }
    }
    if (!world) world = newDefaultWorld();
    report.cannotSave = saveProblem(path);
    return world;
}

const SaveFile::LoadReport& SaveFile::lastLoadReport() {
    return reportSlot();
}

void SaveFile::clearLoadReport() {
    reportSlot() = LoadReport{};
}

// ---- the world's entry points ------------------------------------------------------------------

std::string TarnWorld::getGameSavingFilePath() {
    return SaveFile::defaultPath();
}

bool TarnWorld::saveWorld2File(TarnWorld* world) {
    return world && SaveFile::save(*world, SaveFile::defaultPath());
}

engine::RefPtr<TarnWorld> TarnWorld::newWorldFromFile() {
    return SaveFile::loadOrCreate(SaveFile::defaultPath());
}

engine::RefPtr<TarnWorld> TarnWorld::loadWorldFromFileImp(const std::string& path) {
    return SaveFile::loadWorldFromFileImp(path);
}

engine::RefPtr<TarnWorld> TarnWorld::createWithJson(const Doc& doc, const Node& node) {
    return SaveFile::createWithJson(doc, node);
}

bool TarnWorld::initWithJson(const Doc& doc, const Node& node) {
    return WorldCoding::decodeWorld(*this, doc, node);
}

void TarnWorld::encodeWithJson(Writer& out) {
    WorldCoding::encodeWorld(*this, out);
}

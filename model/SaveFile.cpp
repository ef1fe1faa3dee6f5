#include "model/SaveFile.h"

#include <unistd.h>

#include <cstdio>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "model/TarnWorld.h"
#include "model/SaveJson.h"
#include "model/WorldCoding.h"

namespace {
SaveFile::LoadReport& reportSlot() {
    static SaveFile::LoadReport report;
    return report;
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
    SaveJson::Writer out;
    out.reserve(512 * world.getResidents().size() + 1024 * world.getShops().size() + 4096);
    WorldCoding::encodeWorld(world, out);
    return out.take();
}

bool SaveFile::keepBackup(const std::string& path) {
    if (!engine::FileUtils::isFileExist(path)) return true;
    // A hard link keeps the previous save under the backup name without a moment in which
    // `path` is missing; the link is made under a temporary name and renamed over the old backup.
    const std::string bak = backupPath(path);
    const std::string tmp = bak + ".tmp";
    std::remove(tmp.c_str());
    if (::link(path.c_str(), tmp.c_str()) == 0) {
        if (std::rename(tmp.c_str(), bak.c_str()) == 0) return true;
        std::remove(tmp.c_str());
        return false;
    }
    // No hard links on this file system: copy instead.
    auto text = engine::FileUtils::readFile(path);
    return text && engine::AtomicFile::write(bak, *text);
}

bool SaveFile::save(TarnWorld& world, const std::string& path) {
    if (world.getIsSaving()) return false;
    // A damaged file that could not be moved aside stays untouched until start-up has told the
    // player (clearLoadReport).
    const LoadReport& report = reportSlot();
    if (report.damaged && report.damagedKeptAs.empty() && report.damagedPath == path) return false;
    world.setIsSaving(true);
    const std::string text = serialize(world);
    keepBackup(path);  // a missing backup does not stop the save: the new file is still atomic
    const bool ok = engine::AtomicFile::write(path, text);
    world.setIsSaving(false);
    return ok;
}

engine::RefPtr<TarnWorld> SaveFile::createWithJson(const SaveJson& doc, const SaveJson::Value& root) {
    engine::RefPtr<TarnWorld> world = TarnWorld::create();
    if (!WorldCoding::decodeWorld(*world, doc, root)) return nullptr;
    return world;
}

engine::RefPtr<TarnWorld> SaveFile::parseWorld(const std::string& text) {
    if (text.empty()) return nullptr;
    SaveJson doc;
    if (!doc.parse(text)) return nullptr;
    return createWithJson(doc, doc.root());
}

engine::RefPtr<TarnWorld> SaveFile::loadWorldFromFileImp(const std::string& path) {
    auto text = engine::FileUtils::readFile(path);
    if (!text) return nullptr;
    return parseWorld(*text);
}

engine::RefPtr<TarnWorld> SaveFile::loadOrCreate(const std::string& path) {
    LoadReport& report = reportSlot();
    report = LoadReport{};
    if (!engine::FileUtils::isFileExist(path)) return newDefaultWorld();
    if (auto world = loadWorldFromFileImp(path)) return world;

    // The file is there but holds no world. Move it out of the way so the next save cannot
    // overwrite it, and tell start-up.
    report.damaged = true;
    report.damagedPath = path;
    report.damagedKeptAs = engine::AtomicFile::keepAside(path);
    const std::string bak = backupPath(path);
    if (engine::FileUtils::isFileExist(bak)) {
        if (auto world = loadWorldFromFileImp(bak)) {
            report.restoredFromBackup = true;
            return world;
        }
    }
    return newDefaultWorld();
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

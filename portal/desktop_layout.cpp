/*
 * Reads the GNOME input-source settings through GSettings and reduces them to one XKB layout name.
 * DesktopLayout checks that the schema is installed before opening it. It prefers "mru-sources"
 * when the schema has that key and falls back to "sources" when that list is empty.
 * LayoutOfSources then takes the first xkb entry and strips its variant, and "us" is the answer
 * whenever the schema is missing or no xkb source is found.
 */
#include "portal/desktop_layout.h"

#include <gio/gio.h>

namespace dx::portal {
namespace {

constexpr const char* kSchema = "org.gnome.desktop.input-sources";
constexpr std::string_view kUs = "us";

std::vector<InputSource> SourcesOf(GSettings* settings, const char* key) {
  std::vector<InputSource> sources;
  GVariant* value = g_settings_get_value(settings, key);
  GVariantIter iter;
  g_variant_iter_init(&iter, value);
  const gchar* type = nullptr;
  const gchar* id = nullptr;
  while (g_variant_iter_next(&iter, "(&s&s)", &type, &id)) sources.emplace_back(type, id);
  g_variant_unref(value);
  return sources;
}

}  // namespace

std::string LayoutOfSources(const std::vector<InputSource>& sources) {
  for (const auto& [type, id] : sources) {
    // Non-xkb sources (an input method, say) and empty ids are skipped:
    // [("ibus","anthy"),("xkb","de+nodeadkeys")] gives "de". An id without '+' makes find return
    // npos, so substr keeps the whole id.
    if (type != "xkb" || id.empty()) continue;
    // "de+nodeadkeys": the variant does not move the keys' codes.
    return id.substr(0, id.find('+'));
  }
  return std::string(kUs);
}

std::string DesktopLayout() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  // g_settings_new on a schema that is not installed is fatal in GLib, so the schema is looked up
  // first, with TRUE letting the lookup search parent sources too.
  GSettingsSchema* schema = source != nullptr ? g_settings_schema_source_lookup(source, kSchema, TRUE) : nullptr;
  if (schema == nullptr) return std::string(kUs);
  const bool has_recent = g_settings_schema_has_key(schema, "mru-sources");
  g_settings_schema_unref(schema);
  GSettings* settings = g_settings_new(kSchema);
  // Without the recent-sources key the list starts empty, which sends the next line to "sources".
  std::vector<InputSource> sources = has_recent ? SourcesOf(settings, "mru-sources") : std::vector<InputSource>{};
  if (sources.empty()) sources = SourcesOf(settings, "sources");
  g_object_unref(settings);
  return LayoutOfSources(sources);
}

}  // namespace dx::portal

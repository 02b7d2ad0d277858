#include "tools/asset_embedder.hpp"

#include "core/base/hashing.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tessaline::embed {

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Attribute names of an opening tag's text (between the tag name and ">"), lower-cased.
std::vector<std::string> attribute_names(std::string_view tag) {
  std::vector<std::string> names;
  std::size_t i = 0;
  const auto skip_space = [&] {
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
  };
  while (i < tag.size()) {
    skip_space();
    const std::size_t start = i;
    while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i])) && tag[i] != '=' && tag[i] != '/') ++i;
    if (i > start) names.push_back(lower(tag.substr(start, i - start)));
    skip_space();
    if (i < tag.size() && tag[i] == '=') {
      ++i;
      skip_space();
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const char q = tag[i++];
        while (i < tag.size() && tag[i] != q) ++i;
        ++i;
      } else {
        while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      }
    } else if (i == start) {
      ++i;  // a stray "/" or similar
    }
  }
  return names;
}

// End of an opening tag that starts at `from`, honouring quoted attribute values.
std::size_t tag_end(std::string_view html, std::size_t from) {
  char quote = 0;
  for (std::size_t i = from; i < html.size(); ++i) {
    const char c = html[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return std::string_view::npos;
}

void append_literal(std::string& out, std::string_view bytes) {
  constexpr std::size_t kPerLine = 96;
  out += "\n    \"";
  std::size_t on_line = 0;
  for (const unsigned char c : bytes) {
    if (on_line++ == kPerLine) {
      out += "\"\n    \"";
      on_line = 1;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f && c != '?') {
      out += static_cast<char>(c);
    } else {
      // Always three octal digits, so a following digit can never join the escape.
      out += '\\';
      out += static_cast<char>('0' + ((c >> 6) & 7));
      out += static_cast<char>('0' + ((c >> 3) & 7));
      out += static_cast<char>('0' + (c & 7));
    }
  }
  out += "\"";
}

std::string c_literal(std::string_view s) {
  std::string out;
  append_literal(out, s);
  return out.substr(5);  // drop the line break and indent the literal starts with
}

std::string hash_rows(const std::vector<InlineBlock>& blocks) {
  std::string out;
  for (const auto& b : blocks) {
    out += "    {CspHashKind::";
    out += b.kind == CspHashKind::script ? "script" : "style";
    out += ", \"'" + csp_script_hash(b.text) + "'\"},\n";
  }
  return out;
}

}  // namespace

std::vector<DistFile> collect_dist(const fs::path& root) {
  if (!fs::is_directory(root)) throw std::runtime_error("not a folder: " + root.string());
  std::vector<DistFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files.push_back({"/" + fs::relative(entry.path(), root).generic_string(), read_file(entry.path())});
  }
  std::sort(files.begin(), files.end(), [](const DistFile& a, const DistFile& b) { return a.key < b.key; });
  return files;
}

std::string compress_brotli(std::string_view data) {
  std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  if (out.empty()) out.resize(16);  // the bound is 0 only for overflow; empty input still needs a byte or two
  std::size_t size = out.size();
  const bool ok = BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                                        reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                                        reinterpret_cast<std::uint8_t*>(out.data()));
  if (!ok) throw std::runtime_error("brotli compression failed");
  out.resize(size);
  return out;
}

std::vector<std::string> script_hash_sources(const std::vector<DistFile>& files) {
  std::vector<const DistFile*> scripts;
  for (const auto& f : files) {
    if (ends_with(f.key, ".js")) scripts.push_back(&f);
  }
  std::stable_sort(scripts.begin(), scripts.end(),
                   [](const DistFile* a, const DistFile* b) { return lower(a->key) < lower(b->key); });
  std::vector<std::string> out;
  for (const auto* f : scripts) out.push_back("'" + csp_script_hash(f->bytes) + "'");
  return out;
}

std::vector<InlineBlock> inline_blocks(std::string_view html) {
  const std::string low = lower(html);
  std::vector<InlineBlock> blocks;
  std::size_t pos = 0;
  while (pos < low.size()) {
    const std::size_t lt = low.find('<', pos);
    if (lt == std::string::npos) break;
    if (low.compare(lt, 4, "<!--") == 0) {
      const std::size_t close = low.find("-->", lt + 4);
      pos = close == std::string::npos ? low.size() : close + 3;
      continue;
    }
    CspHashKind kind;
    std::size_t name_len;
    if (low.compare(lt, 7, "<script") == 0) {
      kind = CspHashKind::script;
      name_len = 7;
    } else if (low.compare(lt, 6, "<style") == 0) {
      kind = CspHashKind::style;
      name_len = 6;
    } else {
      pos = lt + 1;
      continue;
    }
    const std::size_t after_name = lt + name_len;
    const char next = after_name < low.size() ? low[after_name] : '\0';
    if (!(std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/')) {
      pos = after_name;
      continue;
    }
    const std::size_t gt = tag_end(low, after_name);
    if (gt == std::string::npos) break;
    const std::string closing = kind == CspHashKind::script ? "</script" : "</style";
    const std::size_t close = low.find(closing, gt + 1);
    const std::size_t body_end = close == std::string::npos ? low.size() : close;
    const auto names = attribute_names(std::string_view(low).substr(after_name, gt - after_name));
    const bool external = kind == CspHashKind::script && std::find(names.begin(), names.end(), "src") != names.end();
    if (!external) blocks.push_back({kind, std::string(html.substr(gt + 1, body_end - gt - 1))});
    pos = body_end;
  }
  return blocks;
}

std::string emit_tables_source(const std::vector<DistFile>& files) {
  std::string out =
      "// Generated by embed_assets from the built web UI. Do not edit.\n"
      "#include \"core/assets/embedded_tables.hpp\"\n\n"
      "namespace tessaline::embedded {\n"
      "namespace {\n";
  std::string rows;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string name = "kData" + std::to_string(i);
    out += "constexpr char " + name + "[] =";
    append_literal(out, compress_brotli(files[i].bytes));
    out += ";\n";
    rows += "    {" + c_literal(files[i].key) + ", std::string_view(" + name + ", sizeof(" + name + ") - 1)},\n";
  }
  out += "constexpr AssetEntry kAssets[] = {\n" + rows + "    {\"\", {}}};\n";

  out += "constexpr CspHashEntry kScripts[] = {\n";
  for (const auto& h : script_hash_sources(files)) out += "    {CspHashKind::script, \"" + h + "\"},\n";
  out += "    {CspHashKind::script, \"\"}};\n";

  std::string pages;
  std::size_t page_count = 0;
  for (const auto& f : files) {
    if (!ends_with(f.key, ".html")) continue;
    const auto blocks = inline_blocks(f.bytes);
    const std::string name = "kPage" + std::to_string(page_count++);
    out += "constexpr CspHashEntry " + name + "[] = {\n" + hash_rows(blocks) + "    {CspHashKind::script, \"\"}};\n";
    pages += "    {" + c_literal(f.key) + ", std::span<const CspHashEntry>(" + name + ", " +
             std::to_string(blocks.size()) + ")},\n";
  }
  out += "constexpr PageHashes kPages[] = {\n" + pages + "    {\"\", {}}};\n";

  // Each array ends with a sentinel row so that none is ever empty; the spans leave it out.
  out += "}  // namespace\n\n";
  out += "const std::span<const AssetEntry> asset_table(kAssets, " + std::to_string(files.size()) + ");\n";
  out += "const std::span<const CspHashEntry> script_hashes(kScripts, " +
         std::to_string(script_hash_sources(files).size()) + ");\n";
  out += "const std::span<const PageHashes> page_hashes(kPages, " + std::to_string(page_count) + ");\n";
  out += "\n}  // namespace tessaline::embedded\n";
  return out;
}

}  // namespace tessaline::embed

// One line of JSON per event: which back-end took it, its name and its values.
#include "device/analytics_file.h"

#include <filesystem>

#include <fmt/chrono.h>

namespace device {

AnalyticsFile::AnalyticsFile(AnalyticsFileSetup setup) : setup_(std::move(setup)) {
  std::error_code ignored;
  size_ = std::filesystem::file_size(setup_.path, ignored);
  if (ignored) size_ = 0;
  out_.open(setup_.path, std::ios::binary | std::ios::app);
}

void AnalyticsFile::logEvent(const std::string& name) { append("cloud", name, nlohmann::json::object()); }

void AnalyticsFile::logEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
  append("cloud", name, {{parameter, value}});
}

void AnalyticsFile::trackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  append("attribution", name, values);
}

void AnalyticsFile::customEvent(const std::string& name, const std::map<std::string, int>& data) {
  append("engine", name, data);
}

void AnalyticsFile::append(std::string_view service, const std::string& name, const nlohmann::json& values) {
  nlohmann::json event{{"service", service}, {"event", name}, {"values", values}};
  if (setup_.now)
    event["at"] = fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(setup_.now()));
  const std::string text = event.dump() + "\n";
  // A line longer than the whole bound is dropped: keeping it would break the bound.
  if (text.size() > setup_.maxBytes) return;
  if (size_ + text.size() > setup_.maxBytes) {
    out_.close();
    std::error_code ignored;
    std::filesystem::rename(setup_.path, rotatedPath(), ignored);
    out_.open(setup_.path, std::ios::binary | std::ios::trunc);
    size_ = 0;
  }
  if (!out_) return;
  out_ << text;
  out_.flush();
  size_ += text.size();
}

}  // namespace device

// The statistics module's one entry point; everything else in it stays hidden.
#include "honour/statistics_module.h"

#include "honour/statistics_window.h"

extern "C" Q_DECL_EXPORT QDialog* pentaro_create_statistics_window(const std::vector<GameRecord>* games,
                                                                   int variant, QWidget* parent) {
  if (!games || variant < 0 || variant >= VariantCount) return nullptr;
  return new StatisticsWindow(*games, static_cast<GameVariant>(variant), parent);
}

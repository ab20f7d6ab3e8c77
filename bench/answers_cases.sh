# shellcheck shell=bash
# Sourced by the benches: answers_cases COUNT SEED writes COUNT load cases
# of kiris's answers, twelve lines each (random beams with every load on the
# span, a pause value of 0), the same ones for the same seed.
answers_cases() {
  awk -v n="$1" -v seed="$2" 'BEGIN {
    srand(seed)
    for (k = 0; k < n; ++k) {
      span = 1 + int(700 * rand()) / 100
      start = int(span * 100 * rand()) / 100
      printf "%.2f\n%.2f\n%.2f\n%.2f\n%.2f\n%.2f\n%.2f\n%.2f\n%d\n%.4f\n%.2f\n0\n",
        span, 40 * rand() - 20, int(span * 100 * rand()) / 100, 40 * rand() - 20,
        int(span * 100 * rand()) / 100, 20 * rand() - 10, start,
        int((span - start) * 100 * rand()) / 100, 100 + int(111 * rand()),
        (2 + int(9 * rand())) * 1e-4, int(span * 100 * rand()) / 100
    }
  }'
}

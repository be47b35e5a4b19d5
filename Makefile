.PHONY: run test bench clean
run:
	bash scripts/run-game.sh
test:
	bash scripts/run-tests.sh
bench:
	bash scripts/install-deps.sh && cmake --preset release >/dev/null && cmake --build --preset release -j$$(nproc) && ./build/release/bench/glimmerglade_bench
clean:
	rm -rf build

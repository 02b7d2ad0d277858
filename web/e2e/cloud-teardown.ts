// Stops the local cloud stack if a journey started one.
// @ts-expect-error -- a plain ES module of the stack scripts, without type declarations
import { stopStack } from '../../cloud/stack/stack.mjs';
import { STACK_DIR } from './fixtures/cloud';

export default async function teardown() {
  await stopStack({ dir: STACK_DIR });
}

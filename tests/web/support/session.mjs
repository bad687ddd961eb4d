// One real glimbo-service and one browser for a test file: started before its first test,
// stopped after its last. `session.service` and `session.browser` are theirs meanwhile.
import {after, before} from 'node:test';

import {launchBrowser} from './browser.mjs';
import {Service} from './service.mjs';

export function serviceAndBrowser(serviceOptions) {
  const session = {};
  before(async () => {
    session.service = await Service.start(serviceOptions);
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    await session.service?.stop();
  });
  return session;
}
